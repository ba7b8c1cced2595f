/*
 * Passes requests for battle screens on to the FPSUIControl singleton, so callers need only this
 * object. Most methods are plain forwards; the result screens add the current battle state, and
 * the revive offer also handles the case where no screen opens.
 */
#include "ui/battle/opener/FPSUIBattleScreens.h"

#include "battle/BattleData.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"

#include <utility>

namespace game {

namespace {

// Looked up anew on every call instead of being kept. The control must exist by then, as the
// result is dereferenced at once.
FPSUIControl& Opener() {
    return *FPSUIControl::Instance();
}

} // namespace

// The object is built on the first call and shared by later ones.
FPSUIBattleScreens& FPSUIBattleScreens::Installed() {
    static FPSUIBattleScreens screens;
    return screens;
}

void FPSUIBattleScreens::ShowBattleStateUI() {
    Opener().ShowBattleStateUI();
}

void FPSUIBattleScreens::HideBattleStateUI() {
    Opener().HideBattleStateUI();
}

void FPSUIBattleScreens::ShowBattleInputUI() {
    Opener().ShowBattleInputUI();
}

void FPSUIBattleScreens::HideBattleInputUI() {
    Opener().HideBattleInputUI();
}

void FPSUIBattleScreens::SetBattleInputUIActive(bool able) {
    Opener().SetBattleInputUIActive(able);
}

void FPSUIBattleScreens::SetBattleStateUIActive(bool able) {
    Opener().SetBattleStateUIActive(able);
}

void FPSUIBattleScreens::ShowBattleFollowUI() {
    Opener().ShowBattleFollowUI();
}

void FPSUIBattleScreens::HideBattleFollowUI() {
    Opener().HideBattleFollowUI();
}

void FPSUIBattleScreens::ShowKillBattleResUI(CloseCallback onClose) {
    // The state is read at the moment of the call, so the battle's outcome must be written to
    // BattleData::Mode before this runs.
    Opener().ShowKillBattleResUI(BattleData::Mode.state, std::move(onClose));
}

void FPSUIBattleScreens::ShowSkyscraperResUI(CloseCallback onClose) {
    Opener().ShowSkyscraperResUI(BattleData::Mode.state, std::move(onClose));
}

void FPSUIBattleScreens::ShowPVPBattleResUI(CloseCallback onClose) {
    Opener().ShowPVPBattleResUI(BattleData::Mode.state, std::move(onClose));
}

// The revive offer: the game paused, 9 seconds to take it.
void FPSUIBattleScreens::ShowConfirmUI(std::function<void(bool)> onClose) {
    engine::Ref<RewardAdConfirmUI> offer = Opener().ShowConfirmUI();
    // With no offer to show, the handler is told false straight away, so a caller waiting for the
    // answer is not left hanging.
    if (!offer) {
        if (onClose) {
            onClose(false);
        }
        return;
    }
    // The handler is attached before ContinueGame, so it is in place for whatever that call sets
    // off.
    offer->onClose = std::move(onClose);
    offer->ContinueGame(true);
}

void FPSUIBattleScreens::ShowBattleBuffUI(std::function<void()> onClose) {
    Opener().ShowBattleBuffUI(std::move(onClose));
}

void FPSUIBattleScreens::ShowPVPSelectWeaponUI() {
    Opener().ShowPVPSelectWeaponUI();
}

void FPSUIBattleScreens::HidePVPSelectWeaponUI() {
    Opener().HidePVPSelectWeaponUI();
}

void FPSUIBattleScreens::TryShowInterstitialAd(LogAdType type) {
    // Callers choose just the ad type; the other two arguments are fixed here.
    Opener().TryShowInterstitialAd(type, nullptr, false);
}

} // namespace game
