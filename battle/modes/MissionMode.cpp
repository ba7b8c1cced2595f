/*
 * Runs the campaign rules on top of the shared mode base. InitLevel fills the two spawn pickers
 * and counts the entries of each trigger round, and EnabledLevel then starts both sides' spawning
 * and the clock. A bot's death passes through OnBotDeath, which opens doors, feeds the kill line,
 * scores the kill and either ends the level or lets the side refill. The counts live in the shared
 * BattleData::Settlement, so scores outlast this object.
 */
#include "battle/modes/MissionMode.h"

#include "actors/SpawnedBody.h"
#include "battle/BattleData.h"
#include "battle/level/FPSLevelControl.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void MissionMode::InitLevel(const LevelSingleData& data) {
    LevelModeBase::InitLevel(data);
    // Without the clear, a second InitLevel would add to the old counts and the doors would wait
    // for too many deaths.
    triggerActionMap.clear();
    for (const AISingleTData& entry : data.t) {
        AddToTriggerRound(entry.triggerRound);
    }
    for (const AISingleTData& entry : data.vb) {
        AddToTriggerRound(entry.triggerRound);
    }
    FillPicker(data.t, tDatas);
    FillPicker(data.vb, vbDatas);
}

void MissionMode::EnabledLevel() {
    LevelModeBase::EnabledLevel();
    StartSpawnT();
    StartSpawnVB();
    StartTime(); // the campaign's clock only counts down
}

void MissionMode::DisabledLevel() {
    LevelModeBase::DisabledLevel();
    StopSpawnT();
    StopSpawnVB();
    StopTime();
}

void MissionMode::OnPlayerGetDamage(const kit::DamageInfo& damage) {
    LevelModeBase::OnPlayerGetDamage(damage);
    HandlePlayerDeath(damage);
}

void MissionMode::OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) {
    const std::optional<AIBodyIdentity> bot = IdentityOf(body);
    if (!bot) {
        return;
    }
    // Comes before the end check, so the death that ends the level still opens its round's doors.
    CheckTriggerRound(bot->triggerRound);
    SendAddKillInfo(bot->faction, bot->botName, damage);
    const bool over = CheckGameOver(bot->faction, BattleData::IsHeadshotTarget(damage.reaction_id));
    if (!over) {
        RefillAfterDeath(bot->faction); // a side whose total is not spent refills after its losses
    }
}

bool MissionMode::CheckGameOver(FactionType deathAIFaction, bool isHeadshot) {
    SettlementData& settlement = BattleData::Settlement;
    // Neutral deaths and those on the player's side score nothing, yet still go through
    // CountDeathAndCheckEnd below.
    if (deathAIFaction != FactionType::Neutral && !BattleData::Mode.IsSameFaction(deathAIFaction)) {
        // Kills by allies count like the player's.
        settlement.KillHeadshotCount += isHeadshot ? 1 : 0;
        settlement.KillTargetScore += SettlementData::GetKillAIScore(isHeadshot);
        settlement.KillCount += 1;
    }
    return CountDeathAndCheckEnd(deathAIFaction);
}

void MissionMode::AddToTriggerRound(int32_t round) {
    // A negative round ties the entry to no doors.
    if (round >= 0) {
        triggerActionMap[round] += 1;
    }
}

void MissionMode::CheckTriggerRound(int32_t round) {
    auto found = round >= 0 ? triggerActionMap.find(round) : triggerActionMap.end();
    if (found == triggerActionMap.end()) {
        return;
    }
    // With two entries in round 3, the first death lowers the count to 1 and the second erases the
    // round and triggers its obstacle. Once erased, later deaths of that round find nothing, so
    // the doors are triggered once.
    if (found->second > 1) {
        found->second -= 1;
        return;
    }
    triggerActionMap.erase(found);
    FPSLevelControl::Instance()->TriggerObstacle(round);
}

} // namespace game
