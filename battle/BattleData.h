#pragma once

#include "battle/BattleEndTaskData.h"
#include "battle/ModeData.h"
#include "battle/PlayerData.h"
#include "battle/SettlementData.h"
#include "data/ai/AIData.h"
#include "data/enums/CharacterAttributeType.h"
#include "data/enums/FactionType.h"
#include "data/enums/KillWeaponType.h"
#include "data/enums/LevelType.h"
#include "data/enums/WeaponAttributeType.h"
#include "platform/kit/damage/DamageInfo.h"
#include "services/analytics/LogLevelResult.h"

#include <cstdint>
#include <optional>

namespace game {

// The current battle: mode, player, live counters and the record of what the player did, with
// the battle-wide damage and health formulas and the settlement that turns a finished battle
// into saved progress. Static; the members live for the whole run and are refilled at every
// battle start. Reads the run's tables, data assets and saved game (GlobalData).
class BattleData {
public:
    static inline ModeData Mode;
    static inline PlayerData Player;
    static inline game::SettlementData Settlement;
    static inline BattleEndTaskData BattleEndTask;
    // The battle's AI numbers, made from the tables and the level row at every battle start.
    static inline std::optional<AIData> AI;

    // battle start (the scene flow; the next level)
    static void InitData(LevelType mode, int32_t level, FactionType faction);
    // true: start, replay, next level (counters and the task record cleared); false: a revive or
    // next round (they carry over). The run state and the player are reset either way.
    static void ResetData(bool resetData);

    // The end of a battle. A win saves the campaign level's stars (before the star reward is
    // checked, so this battle's stars count towards it) and advances the saved level or floor;
    // a win or loss counts the kills toward the rank and the achievements and, while the task
    // function is open, moves the tasks over the end record; the deferred gold, props and
    // weapon states the battle gathered are written in the same save transaction as all of
    // that, so an end cannot be half saved. No end advertisement after an interruption.
    static void SettlementData(LogLevelResult res, int32_t starCount, bool getCrown);
    static void SetBattleEndTaskData(LogLevelResult res, int32_t starCount, bool getCrown);

    // The factor a hit's damage is multiplied by where it lands. The player's hits (by the
    // record's attacker, never by name) take the player's scales and the weapon's damage
    // upgrade, except the mounted gatling; every hit adds the damage talent of the character the
    // player wears (when positive) and the mode's bonus.
    static float GetDamageScale(int32_t reactionID, const kit::Attacker& attacker, KillWeaponType type);
    // A weapon's upgrade percent of an attribute (a fraction), from the saved upgrades as they
    // were at its first read in this battle; 0 while no run is loaded.
    static float GetWeaponAttributePercent(KillWeaponType type, WeaponAttributeType attribute);
    static bool IsHeadshotTarget(int32_t reactionID) { return reactionID == kit::DamageInfo::HeadReaction; }
    // The player's walk speed with a weapon of `type`: the base raised by the weapon's move-speed
    // upgrade and the move-speed scale.
    static float GetMoveSpeed(KillWeaponType type);
    // The player's maximum health: the base (or the zombie claws' health and their bought health
    // levels) with the health scale.
    static int32_t GetHealth();
    // The talent percentage of `type` the character the player wears on the side played gives;
    // 0 while no run is loaded.
    static int32_t GetTalentAdd(CharacterAttributeType type);

private:
    static void SaveCampaignWin(int32_t starCount, bool getCrown);
    static void SaveTowerWin();
};

} // namespace game
