#pragma once

#include "battle/BattleScreens.h"
#include "platform/engine/routine/Routine.h"

#include <cstdint>
#include <optional>

namespace game {

// Stand-in for the battle screens until they land, installed as the battle's screens by the
// boot. It opens each screen through the screen opener (logged) and keeps the display flags.
// Its screens act as a player who does not touch them would, after `closeSeconds` of game time:
// - the campaign result pays and settles as the real one does (BattleResSettlement), then
//   closes with NextLevel after a win and SettingHome otherwise;
// - the tower result pays the floor's rewards and settles, and closes with NextLevel after a
//   win, else SettingHome;
// - the arena result pays the coins and settles, and closes with SettingHome;
// - the revive offer declines when its `reviveSeconds` run out, unless `reviveAnswer` is set;
// - the buff choice closes having chosen nothing;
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
    void CloseLater(CloseCallback onClose, GameOverState state) const;

    engine::Coroutine weaponPick; // the pick's own time while it is open
};

} // namespace game
