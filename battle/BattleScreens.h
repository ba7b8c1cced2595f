#pragma once

#include "battle/GameOverState.h"
#include "services/analytics/LogAdType.h"

#include <functional>

namespace game {

// The screens the battle opens, reached through this seam because the screens sit above the
// battle: the screen opener installs its implementation at boot, tests install a double. Every
// result screen performs the settlement (BattleData::SettlementData) and hands the state the
// player chose to its close callback.
class BattleScreens {
public:
    using CloseCallback = std::function<void(GameOverState)>;

    virtual ~BattleScreens() = default;

    // the battle display and the touch overlay
    virtual void ShowBattleStateUI() = 0;
    virtual void HideBattleStateUI() = 0;
    virtual void ShowBattleInputUI() = 0;
    virtual void HideBattleInputUI() = 0;
    virtual void SetBattleInputUIActive(bool able) = 0;
    virtual void SetBattleStateUIActive(bool able) = 0;
    // the spectator's drag pad while the dead player watches
    virtual void ShowBattleFollowUI() = 0;
    virtual void HideBattleFollowUI() = 0;
    // the loading screen of a level build
    virtual void ShowLoading(bool show) = 0;

    // result screens
    virtual void ShowKillBattleResUI(CloseCallback onClose) = 0;
    virtual void ShowSkyscraperResUI(CloseCallback onClose) = 0;
    virtual void ShowPVPBattleResUI(CloseCallback onClose) = 0;
    // The revive offer for a rewarded advertisement (the game paused while it shows); answers
    // once: true when the advertisement was watched.
    virtual void ShowConfirmUI(std::function<void(bool)> onClose) = 0;
    // The tower's buff choice; `onClose` once it closes.
    virtual void ShowBattleBuffUI(std::function<void()> onClose) = 0;
    // The arena weapon pick of this life (it confirms itself after its own time); Hide closes it
    // when it is still open.
    virtual void ShowPVPSelectWeaponUI() = 0;
    virtual void HidePVPSelectWeaponUI() = 0;
    // An interstitial of `type` when the opener's rules allow one (no callback, no pause).
    virtual void TryShowInterstitialAd(LogAdType type) = 0;

    // The installed screens (none installed: a set that opens nothing and never closes).
    static BattleScreens& Get();
    // `screens` outlives its installation; null uninstalls.
    static void Install(BattleScreens* screens);
};

} // namespace game
