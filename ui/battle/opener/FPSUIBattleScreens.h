#pragma once

#include "battle/BattleScreens.h"

#include <functional>

namespace game {

// The battle's screens seam on the screen opener: every screen the battle opens goes through
// `FPSUIControl::Instance()`. The result screens hand over the battle's state; the revive offer
// is the confirmation pop-up's `ContinueGame` with the game paused. Installed by the boot.
class FPSUIBattleScreens : public BattleScreens {
public:
    void ShowBattleStateUI() override;
    void HideBattleStateUI() override;
    void ShowBattleInputUI() override;
    void HideBattleInputUI() override;
    void SetBattleInputUIActive(bool able) override;
    void SetBattleStateUIActive(bool able) override;
    void ShowBattleFollowUI() override;
    void HideBattleFollowUI() override;
    // The scene flow shows its own loading screen around the level's load; the opener has none.
    void ShowLoading(bool) override {}
    void ShowKillBattleResUI(CloseCallback onClose) override;
    void ShowSkyscraperResUI(CloseCallback onClose) override;
    void ShowPVPBattleResUI(CloseCallback onClose) override;
    void ShowConfirmUI(std::function<void(bool)> onClose) override;
    void ShowBattleBuffUI(std::function<void()> onClose) override;
    void ShowPVPSelectWeaponUI() override;
    void HidePVPSelectWeaponUI() override;
    void TryShowInterstitialAd(LogAdType type) override;

    // The one set the boot installs.
    static FPSUIBattleScreens& Installed();
};

} // namespace game
