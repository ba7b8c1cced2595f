#pragma once

#include "battle/modes/ArenaModeBase.h"

namespace game {

// The team fight, a kill race: both roster sides respawn one soldier per interval from their
// queues; the first side whose kills reach the level's kill target wins, else the side with more
// kills when the clock runs out (a tie goes to VB). The player's death revives the player while
// the match goes on; a fallen soldier leaves its gun (four at most on the ground). The melee,
// sniper and free-for-all modes vary it. One object per build of the level; a revive keeps it.
class PVPTeamMode : public ArenaModeBase {
public:
    void EnabledLevel() override;
    void DisabledLevel() override;
    void OnPlayerGetDamage(const kit::DamageInfo& damage) override;
    void StartSpawnT() override { StartQueueSpawn(FactionType::T); }
    void StartSpawnVB() override { StartQueueSpawn(FactionType::VB); }
    void CheckCountdownOver() override { CheckWinOrLose(); }

    // The side result by the kill totals.
    void CheckWinOrLose();

protected:
    void OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) override;
    virtual bool DropsGun() const { return true; }
    // Whether switching the mode off closes the weapon pick.
    virtual bool ClosesWeaponPick() const { return true; }
};

// The melee match: the team fight with melee fighters, no guns on the ground, and the result in
// the second the clock shows 0. The weapon pick stays open through a revive and closes at the
// result.
class PVPMeleeMode : public PVPTeamMode {
public:
    void CheckCountdown() override;
    void CheckCountdownOver() override {}

protected:
    bool DropsGun() const override { return false; }
    bool ClosesWeaponPick() const override { return IsResultState(); }
};

// The sniper match: the melee match's rules, played by gun soldiers.
class PVPSniperMode : public PVPMeleeMode {};

// The free-for-all: the team fight, except that the match also ends when one soldier alone
// reaches the kill target (the player keeps no record there, and the side totals do not end
// it); the winner is still the side with more kills.
class PVPPersonalMode : public PVPTeamMode {
public:
    bool IsPvpModeOver() const override;
};

} // namespace game
