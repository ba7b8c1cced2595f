#pragma once

#include "battle/GameOverState.h"
#include "core/framework/utils/WeightNum.h"
#include "data/assets/LevelSingleData.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/level/AISingleTData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/damage/DamageInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// The rules object of one battle (or round), made by the level runtime for the battle's level
// type. The base keeps the level's spawn settings, hooks the player's damage, runs the
// once-a-second battle clock and sends the events through which modes talk to the game
// ("MODE_CheckGameOver", "BATTLE_AddKillInfo", "BATTLE_UpdateLevelModeUI"). Its routines run on
// the persistent Game host and hold the mode alive while they run; the mode's switch-off stops
// them.
class LevelModeBase : public std::enable_shared_from_this<LevelModeBase> {
public:
    static constexpr int32_t DefaultPlayerID = 1'000'000; // first serial handed to a spawned bot

    LevelSingleData levelData;
    WeightNum<AISingleTData> tDatas;
    WeightNum<AISingleTData> vbDatas;
    int32_t objIDAccumulator = DefaultPlayerID;
    bool isSpawningT = false;
    bool isSpawningVB = false;
    float tSpawnDuration = 1.0f; // seconds, scaled
    float vbSpawnDuration = 1.0f;
    bool isPlayerIsDead = false; // the player's death of this life has been handled
    bool isActive = false;
    float waitTime = 1.0f; // the clock's step, seconds

    virtual ~LevelModeBase() = default;

    // A new mode object for `mode`; every type without its own class plays the campaign rules.
    static std::shared_ptr<LevelModeBase> GetLevelMode(LevelType mode);

    virtual void InitLevel(const LevelSingleData& data);
    virtual void EnabledLevel();
    virtual void DisabledLevel() { isActive = false; }
    // Every hit on the player: the hurt sound, the hit direction and the health display.
    virtual void OnPlayerGetDamage(const kit::DamageInfo& damage);
    virtual void StartSpawnT() {}
    virtual void StopSpawnT();
    virtual void StartSpawnVB() {}
    virtual void StopSpawnVB();
    virtual bool IsPvpModeOver() const;
    virtual void CheckCountdown() {}
    virtual void CheckCountdownOver() {}

    void SendUpdateUI();
    void SendLevelEnd(GameOverState state);
    // The kill feed's line, also on the game's log.
    void SendAddKillInfo(FactionType faction, const std::string& killed, const kit::DamageInfo& damage);
    void StartTime();
    void StopTime();

protected:
    // The player's death as the campaign and the tower handle it, once per life: the kill-feed
    // line, the ragdoll and the continue offer (AdTryAgain). False when the player lives.
    bool HandlePlayerDeath(const kit::DamageInfo& damage);
    // The level's entries, sorted by `sortIndex` when the level asks, clamped, into a picker.
    void FillPicker(std::vector<AISingleTData> entries, WeightNum<AISingleTData>& picker) const;

    // the level's own spawning (campaign, tower): one side's routine on the Game host
    void StartSpawn(FactionType side);
    // The side has entries, fewer alive than its maximum and its total not yet spent.
    bool SpawnCondition(FactionType side) const;
    // The bot's row name for a spawn entry of a side ("Bot"; the tower's hostages differ); a
    // literal, since the bot row only views it.
    virtual std::string_view SpawnName(FactionType side, const AISingleTData& entry) const;
    // A level-spawned bot's death counted: its side's living count down, the display told, and
    // the result sent once the kill count is reached (the win of the side opposite the dead
    // bot's); true when it was.
    bool CountDeathAndCheckEnd(FactionType deathAIFaction);
    // After a death that did not end the level: a side whose routine stopped spawns again.
    void RefillAfterDeath(FactionType deathAIFaction);
    // The death rule of a bot this mode spawned from the level.
    virtual void OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) {
        (void)damage;
        (void)body;
    }

    engine::Coroutine spawnTCor;
    engine::Coroutine spawnVBCor;
    engine::Coroutine waitCor;

private:
    static engine::Routine BattleClock(std::shared_ptr<LevelModeBase> self);
    static engine::Routine SpawnSide(std::shared_ptr<LevelModeBase> self, FactionType side);
    void SpawnBot(FactionType side);
};

} // namespace game
