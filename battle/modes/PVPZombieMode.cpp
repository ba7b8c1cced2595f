/*
 * Runs the zombie match around one number, ZombieModePersonCount, the humans still in play. The
 * spawn queues raise it, a human's death lowers it, and together with the clock it decides the end
 * in IsGameOver and the winner in CheckWinOrLose. Human deaths feed the zombie side at once,
 * through RiseAsZombie or the player's conversion, while killed zombies wait by name in
 * MatchData::deathZombie for the SpawnZombie routine. That routine outlasts a revive, so
 * isSpawningZombie tells whether it still has to be started.
 */
#include "battle/modes/PVPZombieMode.h"

#include "actors/SpawnedBody.h"
#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/singletons/Game.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Waits.h"

namespace game {

void PVPZombieMode::EnabledLevel() {
    LevelModeBase::EnabledLevel();
    // A converted player comes through here again as a zombie and gets neither the weapon pick nor
    // a second warning.
    if (!BattleData::Settlement.PlayerIsZombie) {
        ShowWeaponPick();
        FPSAIControl::Instance()->ZombieComming();
    }
    StartSpawnT();
    StartSpawnVB();
    if (!isSpawningZombie) {
        StartSpawnZombie(); // stopped by the last result, or never started
    }
    StopTime(); // the conversion restarts in place with the clock running: exactly one clock
    StartTime();
}

void PVPZombieMode::DisabledLevel() {
    LevelModeBase::DisabledLevel();
    HideWeaponPick();
    FPSAIControl::Instance()->StopZombieComming();
    StopSpawnT();
    StopSpawnVB();
    StopTime();
    if (IsResultState()) {
        StopSpawnZombie(); // it runs on through a revive, never past a result
    }
}

float PVPZombieMode::SpawnInterval(FactionType side) const {
    (void)side;
    return vbSpawnDuration; // both human sides wait the VB interval
}

void PVPZombieMode::OnQueueSpawn(FactionType side) {
    (void)side;
    // Counterpart of the decrement in PersonAIDeath; IsGameOver relies on the two staying in step.
    BattleData::Settlement.ZombieModePersonCount += 1;
}

void PVPZombieMode::StartSpawnZombie() {
    if (MatchData::deathZombie.empty()) {
        return;
    }
    // An older routine still waiting would take names from the same queue, which would double the
    // respawn rate.
    StopSpawnZombie();
    // The routine's frame holds a shared pointer to the mode, so the object stays alive while the
    // routine is suspended.
    spawnZombieCor = Game::Instance()->StartCoroutine(
        SpawnZombie(std::static_pointer_cast<PVPZombieMode>(shared_from_this())));
}

void PVPZombieMode::StopSpawnZombie() {
    Game::CancelCall(spawnZombieCor);
    spawnZombieCor = {};
    // A stopped routine does not reach its own last line, so the flag is lowered here; left
    // raised, it would keep ZombieAIDeath from starting a new routine.
    isSpawningZombie = false;
}

// One killed zombie back per interval, at a random point of its entry's area.
engine::Routine PVPZombieMode::SpawnZombie(std::shared_ptr<PVPZombieMode> self) {
    self->isSpawningZombie = true;
    while (!MatchData::deathZombie.empty()) {
        // Waited in place (a nested routine would outlive this one when it is stopped).
        if (const float interval = self->tSpawnDuration; interval > 0.0f) {
            co_await engine::WaitForSeconds(interval);
        } else {
            co_await engine::NextFrame();
        }
        // The queue can be emptied elsewhere during the wait, and front() on an empty queue is
        // undefined.
        if (MatchData::deathZombie.empty()) {
            break;
        }
        const std::string name = MatchData::deathZombie.front();
        // The name leaves the queue before the lookup, so one without an entry is dropped and
        // cannot hold up those behind it.
        MatchData::deathZombie.pop_front();
        auto found = MatchData::matchZombieDatas.find(name);
        if (found != MatchData::matchZombieDatas.end()) {
            self->SpawnSoldier(found->second, FactionType::Zombie, nullptr);
        }
    }
    self->isSpawningZombie = false;
}

void PVPZombieMode::OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) {
    const std::optional<AIBodyIdentity> dead = IdentityOf(body);
    if (!dead) {
        return;
    }
    if (dead->faction == FactionType::Zombie) {
        ZombieAIDeath(damage, *dead);
    } else {
        PersonAIDeath(damage, *dead, body);
    }
}

void PVPZombieMode::PersonAIDeath(const kit::DamageInfo& damage, const AIBodyIdentity& soldier,
                                  const engine::Ref<engine::GameObject>& body) {
    SettlementData& settlement = BattleData::Settlement;
    (soldier.faction == FactionType::VB ? settlement.VBCount : settlement.TCount) -= 1;
    // Lowered before the end is tested: with one human left, 1 - 1 = 0 makes IsGameOver true below
    // and the zombies win.
    settlement.ZombieModePersonCount -= 1;
    SendUpdateUI();
    RiseAsZombie(soldier, body);
    if (damage.damageType != soldier.botName) { // the warning's turned soldiers are not kills
        LogKD(damage.damageType, soldier.botName);
        SendAddKillInfo(soldier.faction, soldier.botName, damage);
    }
    // A soldier's record lies under its name in one of the side maps, so both are searched; the
    // mark is also set for soldiers turned by the warning.
    for (auto* records : {&MatchData::tKDDatas, &MatchData::vbKDDatas}) {
        if (auto record = records->find(soldier.botName); record != records->end()) {
            record->second.isZombie = true;
        }
    }
    if (IsGameOver()) {
        CheckWinOrLose();
    }
}

void PVPZombieMode::RiseAsZombie(const AIBodyIdentity& soldier, const engine::Ref<engine::GameObject>& body) {
    const AISingleTData entry = MatchData::GetRandomZombie();
    BotsDefine row = soldier.botsDefine.value_or(BotsDefine{});
    // The risen zombie keeps the soldier's row and name but takes a fresh serial number, so it
    // does not share one with the fallen body.
    row.RobotSerNum = ++objIDAccumulator;
    // Keyed by the roster name, so the later kills and deaths of the zombie land on the soldier's
    // own K/D record, and SpawnZombie finds the entry again by that name.
    auto [slot, added] =
        MatchData::matchZombieDatas.insert_or_assign(soldier.botName, AIInfoData(row, entry));
    (void)added;
    SpawnSoldier(slot->second, FactionType::Zombie, body->transform());
}

void PVPZombieMode::ZombieAIDeath(const kit::DamageInfo& damage, const AIBodyIdentity& zombie) {
    LogKD(damage.damageType, zombie.botName);
    // Queued before StartSpawnZombie is called, since that returns at once on an empty queue.
    MatchData::deathZombie.push_back(zombie.botName);
    SendAddKillInfo(zombie.faction, zombie.botName, damage);
    if (IsGameOver()) {
        CheckWinOrLose();
        return;
    }
    // A running routine picks up the new name by itself; it has to be started again just when it
    // ran out of names.
    if (!isSpawningZombie) {
        StartSpawnZombie();
    }
}

void PVPZombieMode::LogKD(const std::string& killerName, const std::string& deathName) {
    for (auto* records : {&MatchData::tKDDatas, &MatchData::vbKDDatas}) {
        if (auto killer = records->find(killerName); killer != records->end()) {
            killer->second.LogKill(1);
        }
        if (auto dead = records->find(deathName); dead != records->end()) {
            dead->second.LogDeath(1);
        }
    }
    const LocalData* saved = GlobalData::localData;
    // The player's kills are also counted apart from the records, by comparing the killer's name
    // with the saved player name.
    if (saved != nullptr && killerName == saved->playerName) {
        BattleData::Settlement.PvpPlayerKillCount += 1;
    }
}

void PVPZombieMode::OnPlayerGetDamage(const kit::DamageInfo& damage) {
    if (!SettlePlayerDeath(damage)) {
        return;
    }
    SettlementData& settlement = BattleData::Settlement;
    if (settlement.PlayerIsZombie) {
        FPSPlayerControl::Instance()->SpawnRagdoll(FPSPlayerControl::ClawRagdoll(), true);
        // With the clock running and humans left this ends in AutoTryAgain, the revive; otherwise
        // it sends the result.
        CheckGameOver();
        return;
    }
    // EnabledLevel reads this flag, so it must be set before BecomeZombie restarts the battle.
    settlement.PlayerIsZombie = true;
    settlement.ZombieModePersonCount -= 1;
    FPSPlayerControl::Instance()->BecomeZombie();
    SendUpdateUI();
    if (settlement.ZombieModePersonCount <= 0) {
        CheckGameOver();
    }
}

bool PVPZombieMode::IsGameOver() const {
    const SettlementData& settlement = BattleData::Settlement;
    return settlement.PvpCountdown <= 0 || settlement.ZombieModePersonCount <= 0;
}

void PVPZombieMode::CheckCountdown() {
    if (IsGameOver()) {
        CheckWinOrLose();
    }
}

void PVPZombieMode::CheckWinOrLose() {
    // The head count decides, not the clock: at clock 0 with three humans left VB wins, while with
    // none left the zombies win even if the clock also shows 0.
    SendLevelEnd(BattleData::Settlement.ZombieModePersonCount <= 0 ? GameOverState::TERWin
                                                                   : GameOverState::VBWin);
}

void PVPZombieMode::CheckGameOver() {
    if (IsGameOver()) {
        CheckWinOrLose(); // the player as the last human: the zombies' win
        return;
    }
    if (BattleData::Settlement.PlayerIsZombie) {
        SendUpdateUI();
        SendLevelEnd(GameOverState::AutoTryAgain);
    }
}

} // namespace game
