/*
 * Drives the team fight from its start to its result. Switching the mode on starts both respawn
 * queues and the clock, and switching it off stops them. In between, a death is settled first and
 * then tested against the end of the match, and it leads to a refill, a revive or the result. The
 * variants change single steps through the virtual methods.
 */
#include "battle/modes/PVPTeamMode.h"

#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"

namespace game {

void PVPTeamMode::EnabledLevel() {
    LevelModeBase::EnabledLevel();
    ShowWeaponPick();
    StartSpawnT();
    StartSpawnVB();
    StartTime(); // a revive resumes the clock where it stood
}

void PVPTeamMode::DisabledLevel() {
    LevelModeBase::DisabledLevel();
    if (ClosesWeaponPick()) {
        HideWeaponPick();
    }
    StopSpawnT();
    StopSpawnVB();
    StopTime();
}

void PVPTeamMode::OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) {
    const std::optional<AIBodyIdentity> soldier = SettleSoldierDeath(damage, body);
    if (!soldier) {
        return;
    }
    if (IsPvpModeOver()) {
        CheckWinOrLose(); // the deciding death drops nothing and starts no spawn
        return;
    }
    if (DropsGun()) {
        DropGun(body);
    }
    RefillAfterDeath(soldier->faction);
}

void PVPTeamMode::OnPlayerGetDamage(const kit::DamageInfo& damage) {
    if (!SettlePlayerDeath(damage)) {
        return;
    }
    FPSPlayerControl::Instance()->SpawnRagdoll(FPSPlayerControl::SideRagdoll(), true);
    if (IsPvpModeOver()) {
        // The killer's kill is counted: a death at the target or at clock 0 is the opponents' win.
        SendLevelEnd(BattleData::Mode.IsSameFaction(FactionType::T) ? GameOverState::VBWin
                                                                    : GameOverState::TERWin);
        return;
    }
    SendUpdateUI();
    SendLevelEnd(GameOverState::AutoTryAgain);
}

void PVPTeamMode::CheckWinOrLose() {
    const SettlementData& settlement = BattleData::Settlement;
    // At 12 kills against 12 the test 12 < 12 fails, so the tie falls to VB.
    SendLevelEnd(settlement.PvpVBKillCount < settlement.PvpTKillCount ? GameOverState::TERWin
                                                                      : GameOverState::VBWin);
}

void PVPMeleeMode::CheckCountdown() {
    // CheckCountdownOver is empty in this mode, so the clock's end gives its result here.
    if (IsPvpModeOver()) {
        CheckWinOrLose();
    }
}

bool PVPPersonalMode::IsPvpModeOver() const {
    // With a target of 20, two sides at 35 kills play on while the best single record holds 19.
    return BattleData::Settlement.PvpCountdown <= 0 || MatchData::GetMaxKillCount() >= levelData.killCount;
}

} // namespace game
