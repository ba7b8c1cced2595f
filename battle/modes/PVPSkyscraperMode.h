#pragma once

#include "battle/modes/LevelModeBase.h"

namespace game {

// The tower's rules: on each floor the player must kill the floor's count of enemies before
// the clock runs out; both sides spawn from the floor's weighted entries; side VB may hold
// hostages, and the death of a hostage on the player's side costs 100 gold. The floor starts
// after the buff choice (not again after the advertisement continue).
class PVPSkyscraperMode : public LevelModeBase {
public:
    static constexpr int32_t HostageCost = 100;

    void InitLevel(const LevelSingleData& data) override;
    void EnabledLevel() override;
    void DisabledLevel() override;
    void OnPlayerGetDamage(const kit::DamageInfo& damage) override;
    void StartSpawnT() override { StartSpawn(FactionType::T); }
    void StartSpawnVB() override { StartSpawn(FactionType::VB); }
    void CheckCountdownOver() override;

    // Spawning and the clock; nothing when the battle was switched off before the buff choice
    // closed.
    void StartLevel();
    bool CheckGameOver(FactionType deathAIFaction, bool isHeadshot, const std::string& botName);
    void SendCostPlayerGold(const std::string& botName);

protected:
    std::string_view SpawnName(FactionType side, const AISingleTData& entry) const override;
    void OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) override;
};

} // namespace game
