#pragma once

#include "battle/BattleScreens.h"
#include "platform/engine/routine/Routine.h"

#include <cstdint>
#include <optional>

namespace game {

// Stand-in for the battle screens until they land, installed as the battle's screens by the
// boot. It opens each screen through the screen opener (logged) and keeps the display flags.
// The result screens and the tower's buff choice are the real ones (BattleResUI, MatchResUI,
// SkyscraperResUI, BattleBuffUI), spawned from their templates. Its other screens act as a player
// who does not touch them would, after `closeSeconds` of game time:
// - the revive offer declines when its `reviveSeconds` run out, unless `reviveAnswer` is set;
// - the arena weapon pick confirms the loadout of the match (MatchData's current weapons, logged
//   as "weapon pick: ...") after its 15 s unless it was closed before: the player is armed with it
//   and his 3-s spawn protection starts.
class BattleScreensStandIn : public BattleScreens {
public:
    float closeSeconds = 1.0f;
    float reviveSeconds = 5.0f;
    std::optional<bool> reviveAnswer; // what the revive offer answers (none: it runs out)

    bool battleStateShown = false;
    bool battleInputShown = false;
    bool battleStateActive = false;
    bool battleInputActive = false;
    bool loadingShown = false;

    void ShowBattleStateUI() override { battleStateShown = true; }
    void HideBattleStateUI() override { battleStateShown = false; }
    // The touch overlay itself is the real one, through the screen opener.
    void ShowBattleInputUI() override;
    void HideBattleInputUI() override;
    void SetBattleInputUIActive(bool able) override;
    void SetBattleStateUIActive(bool able) override { battleStateActive = able; }
    void ShowBattleFollowUI() override;
    void HideBattleFollowUI() override;
    void ShowLoading(bool show) override { loadingShown = show; }
    void ShowKillBattleResUI(CloseCallback onClose) override;
    void ShowSkyscraperResUI(CloseCallback onClose) override;
    void ShowPVPBattleResUI(CloseCallback onClose) override;
    void ShowConfirmUI(std::function<void(bool)> onClose) override;
    void ShowBattleBuffUI(std::function<void()> onClose) override;
    void ShowPVPSelectWeaponUI() override;
    void HidePVPSelectWeaponUI() override;
    void TryShowInterstitialAd(LogAdType type) override;
    bool isWeaponPickOpen() const { return weaponPick.isRunning(); }

    // The one set the boot installs.
    static BattleScreensStandIn& Installed();

private:
    engine::Coroutine weaponPick; // the pick's own time while it is open
};

} // namespace game
