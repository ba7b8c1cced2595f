/*
 * Plays rounds in which side T plants a bomb and side VB stops it. Once T has spawned, one living
 * member receives the bomb; its state then decides which wins are open. Deaths of bots and of the
 * player are settled first and then judged by CheckRoundOver, while a defuse or an explosion
 * arrives as a global event and is scored one frame later by CheckGameEnd. Both paths end in
 * WinRound. EnabledLevel and DisabledLevel must stay paired, since the event handlers and the
 * pending routine refer to this object.
 */
#include "battle/modes/PVPBlastingMode.h"

#include "actors/soldier/AIShooter.h"
#include "battle/BattleRadioControl.h"
#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/singletons/Game.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"

namespace game {

void PVPBlastingMode::EnabledLevel() {
    LevelModeBase::EnabledLevel();
    // Set ahead of the spawning, because the bomb's handout reads bombInstallArea to choose its
    // radio line.
    FPSTimeBombControl::Instance()->SetAIInstallBombArea();
    StartSpawnT();
    StartSpawnVB();
    vp_GlobalEvent<>::Register("MODE_RemoveTimeBomb", {this, &PVPBlastingMode::RemoveTimeBomb});
    vp_GlobalEvent<>::Register("MODE_TimeBombeExplode", {this, &PVPBlastingMode::BombExplode});
}

void PVPBlastingMode::DisabledLevel() {
    LevelModeBase::DisabledLevel();
    FPSTimeBombControl::Instance()->BlastingModeEnd();
    StopSpawnT();
    StopSpawnVB();
    StopSwitchNext();
    // A pending CheckGameEnd holds its own reference to the mode and would still score the round
    // after the switch-off.
    StopCheckGameEndCor();
    vp_GlobalEvent<>::Unregister("MODE_RemoveTimeBomb", {this, &PVPBlastingMode::RemoveTimeBomb});
    vp_GlobalEvent<>::Unregister("MODE_TimeBombeExplode", {this, &PVPBlastingMode::BombExplode});
}

void PVPBlastingMode::PrepareEntry(FactionType side, AIInfoData& info) {
    if (side == FactionType::T) {
        // Overrides the action from the level's entry, for T only; VB entries keep theirs.
        info.aISingleTData.mouldData.patrolAction = GetRandomPatrolAction();
    }
}

vAIPatrolActionType PVPBlastingMode::GetRandomPatrolAction() {
    // The integer range leaves out its upper bound, so the draw is 0, 1 or 2 and each action has
    // one chance in three.
    switch (engine::Random::Range(0, 3)) {
    case 0:
        return vAIPatrolActionType::PatrolWaypoint;
    case 1:
        return vAIPatrolActionType::PatrolAmbush;
    default:
        return vAIPatrolActionType::MoveToAmbush;
    }
}

void PVPBlastingMode::OnRoundSideSpawned(FactionType side) {
    // Waits for the whole of T, so that every member is in the living list the carrier is drawn
    // from.
    if (side == FactionType::T) {
        RandomTimeBombToT();
    }
}

void PVPBlastingMode::RandomTimeBombToT() {
    const auto& living = FPSAIControl::Instance()->activePersonTObjs;
    const auto count = static_cast<int32_t>(living.size());
    // With the player on VB only bots can carry the bomb, and no radio line gives the site away.
    if (MatchData::currentFactionType == FactionType::VB) {
        if (count > 0) {
            if (auto carrier = living[static_cast<std::size_t>(engine::Random::Range(0, count))]
                                   ->GetComponent<AIShooter>()) {
                carrier->HoldTimeBomb();
            }
        }
        return;
    }
    // [0, count]: count itself is the player.
    const int32_t pick = engine::Random::Range(0, count + 1);
    // With four living bots the draw is 0 to 4: 0 to 3 name a bot and 4 the player, each one
    // chance in five. With no bots the draw can only be 0, which is the player. The 1 passed here
    // is the holder value OnPlayerGetDamage compares holdBombObj with.
    if (pick == count) {
        FPSTimeBombControl::Instance()->SetBombHold(1);
        return;
    }
    engine::Ref<AIShooter> carrier = living[static_cast<std::size_t>(pick)]->GetComponent<AIShooter>();
    if (!carrier) {
        return;
    }
    carrier->HoldTimeBomb();
    const bool toB = FPSTimeBombControl::Instance()->bombInstallArea == 1;
    BattleRadioControl::Instance()->TryPlayRadio(
        toB ? RadioType::TakingTheBombToB : RadioType::TakingTheBombToA, carrier->botName);
}

void PVPBlastingMode::OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) {
    if (!SettleSoldierDeath(damage, body)) {
        return;
    }
    // Judged before AIDeadInBlastingMode, so the result rests on the bomb's state as the soldier's
    // death found it. The soldier's own handling runs whether or not the round is over.
    const bool roundOver = CheckRoundOver();
    if (engine::Ref<AIShooter> soldier = body->GetComponent<AIShooter>()) {
        soldier->AIDeadInBlastingMode();
    }
    if (!roundOver) {
        DelaySwitchNext();
    }
}

void PVPBlastingMode::OnPlayerGetDamage(const kit::DamageInfo& damage) {
    if (!SettlePlayerDeath(damage)) {
        return;
    }
    const bool roundOver = CheckRoundOver();
    auto bomb = FPSTimeBombControl::Instance();
    if (MatchData::currentFactionType == FactionType::VB) {
        // Returning to Settlement makes CheckRoundOver see the bomb as planted again, so killing
        // the rest of T no longer wins the round for VB.
        if (bomb->playerIsUninstall && bomb->currentBombState == TimeBombState::Uninstalling) {
            bomb->currentBombState = TimeBombState::Settlement; // the fuse keeps running
        }
    } else if (bomb->currentBombState == TimeBombState::Hold && bomb->holdBombObj == 1) {
        bomb->SetTimeBombDropped(FPSPlayerControl::Instance()->playerTrans->position());
    }
    if (!roundOver) {
        BecomeWatcher();
    }
}

bool PVPBlastingMode::CheckRoundOver() {
    if (!isActive) {
        return false;
    }
    const SettlementData& settlement = BattleData::Settlement;
    // A defuse in progress counts as not planted.
    const bool planted = FPSTimeBombControl::Instance()->currentBombState == TimeBombState::Settlement;
    // T is tested first, so T takes the round when both sides are down at once. This win does not
    // depend on the bomb: with vbCountMax at 5, the fifth T kill ends the round, planted or not.
    if (settlement.PvpTKillCount >= levelData.vbCountMax || SideWipedOut(FactionType::VB)) {
        return WinRound(FactionType::T);
    }
    // Once the bomb is planted, losing all of T does not end the round; VB still has to defuse it,
    // and the round is then decided by the bomb's events.
    if (!planted && (settlement.PvpVBKillCount >= levelData.tCountMax || SideWipedOut(FactionType::T))) {
        return WinRound(FactionType::VB);
    }
    if (!planted && settlement.PvpCountdown < 0) {
        return WinRound(FactionType::VB); // never in play: this mode runs no clock
    }
    return false;
}

void PVPBlastingMode::RemoveTimeBomb() {
    StartCheckGameEnd(false);
}

void PVPBlastingMode::BombExplode() {
    StartCheckGameEnd(true);
}

void PVPBlastingMode::StartCheckGameEnd(bool isExplode) {
    // Keeps one check pending at most; if both events came within a frame, the later one would
    // decide.
    StopCheckGameEndCor();
    checkGameEnd = Game::Instance()->StartCoroutine(
        CheckGameEnd(std::static_pointer_cast<PVPBlastingMode>(shared_from_this()), isExplode));
}

void PVPBlastingMode::StopCheckGameEndCor() {
    Game::CancelCall(checkGameEnd);
    checkGameEnd = {};
}

engine::Routine PVPBlastingMode::CheckGameEnd(std::shared_ptr<PVPBlastingMode> self, bool isExplode) {
    co_await engine::NextFrame();
    // Goes straight to WinRound, past the counts in CheckRoundOver: an explosion gives T the round
    // even with VB members alive.
    self->WinRound(isExplode ? FactionType::T : FactionType::VB);
}

} // namespace game
