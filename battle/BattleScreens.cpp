/*
 * Keeps the pointer to the installed screen opener and answers with a set that shows nothing while
 * there is none. Get looks the pointer up at each call, so an Install takes effect for the next
 * caller, but not for a reference fetched earlier.
 */
#include "battle/BattleScreens.h"

#include "core/framework/log/GameLog.h"

namespace game {

namespace {

// Without an opener nothing is shown; a result screen that cannot open is logged, since the
// battle then waits for a close that never comes.
class NoScreens : public BattleScreens {
public:
    void ShowBattleStateUI() override {}
    void HideBattleStateUI() override {}
    void ShowBattleInputUI() override {}
    void HideBattleInputUI() override {}
    void SetBattleInputUIActive(bool) override {}
    void SetBattleStateUIActive(bool) override {}
    void ShowBattleFollowUI() override {}
    void HideBattleFollowUI() override {}
    void ShowLoading(bool) override {}
    // The callback is dropped without being called, so code that continues from it does not run.
    void ShowKillBattleResUI(CloseCallback) override { Missing("ShowKillBattleResUI"); }
    void ShowSkyscraperResUI(CloseCallback) override { Missing("ShowSkyscraperResUI"); }
    void ShowPVPBattleResUI(CloseCallback) override { Missing("ShowPVPBattleResUI"); }
    void ShowConfirmUI(std::function<void(bool)>) override { Missing("ShowConfirmUI"); }
    void ShowBattleBuffUI(std::function<void()>) override { Missing("ShowBattleBuffUI"); }
    void ShowPVPSelectWeaponUI() override {}
    void HidePVPSelectWeaponUI() override {}
    void TryShowInterstitialAd(LogAdType) override {}

private:
    static void Missing(const char* screen) {
        GameLog::Failure(std::string("no screen opener for ") + screen);
    }
};

// A function-local static is set up on first use, so Install works however early it is called. The
// returned reference lets Install assign through it.
BattleScreens*& Installed() {
    static BattleScreens* installed = nullptr;
    return installed;
}

} // namespace

BattleScreens& BattleScreens::Get() {
    // Static, so the returned reference stays valid after the call.
    static NoScreens none;
    BattleScreens* screens = Installed();
    return screens != nullptr ? *screens : none;
}

void BattleScreens::Install(BattleScreens* screens) {
    Installed() = screens;
}

} // namespace game
