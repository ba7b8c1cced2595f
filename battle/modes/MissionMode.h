#pragma once

#include "battle/modes/LevelModeBase.h"

#include <map>

namespace game {

// The campaign's rules (also those of every level type without a class of its own): side-T
// waves and VB allies spawned from the level's entries up to a number alive and a total; every
// enemy death scores (10, a head shot 20) and the level's kill count wins; the player's death
// ends the life with the one advertisement continue; a round's doors open once as many of its
// bots have fallen as the round has entries.
class MissionMode : public LevelModeBase {
public:
    std::map<int32_t, int32_t> triggerActionMap; // round -> its entries not yet fallen

    void InitLevel(const LevelSingleData& data) override;
    void EnabledLevel() override;
    void DisabledLevel() override;
    void OnPlayerGetDamage(const kit::DamageInfo& damage) override;
    void StartSpawnT() override { StartSpawn(FactionType::T); }
    void StartSpawnVB() override { StartSpawn(FactionType::VB); }

    bool SpwanTCondition() const { return SpawnCondition(FactionType::T); }
    bool SpwanVBCondition() const { return SpawnCondition(FactionType::VB); }
    // Counts a death; true when it ended the level (the result has been sent).
    bool CheckGameOver(FactionType deathAIFaction, bool isHeadshot);
    void AddToTriggerRound(int32_t round);
    void CheckTriggerRound(int32_t round);

protected:
    void OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) override;
};

} // namespace game
