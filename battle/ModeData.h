#pragma once

#include "battle/GameOverState.h"
#include "data/assets/LevelSingleData.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"

#include <cstdint>

namespace game {

class Config;
struct LevelsDefine;

// Which mode, level, scene and side the current battle plays, its own copy of the level and
// its run state. Part of the battle holder (BattleData::Mode), filled at each battle start.
struct ModeData {
    int32_t playLevel = 0; // level number; the floor number in the tower
    LevelType playMode = LevelType::None;
    SceneType playScene = SceneType::Blood;
    FactionType playFaction = FactionType::VB;
    LevelSingleData LevelData;              // this battle's copy of the level
    const LevelsDefine* LevelDef = nullptr; // the level's table row, or none
    bool IsMissionMode = false;
    bool IsPVPTeamMode = false;
    bool IsPVPMeleeMode = false;
    bool IsPVPZombieMode = false;
    bool IsPVPSniperMode = false;
    bool IsPVPEliminationMode = false;
    bool IsPVPPersonalMode = false;
    bool IsPVPBlastingMode = false;
    bool IsPVPMode = false;
    GameOverState state = GameOverState::Gameing;

    // Clamps the level into the `Levels` table and takes the level record of the mode: the
    // campaign level, the saved tower floor, or the arena map chosen in match-making. With the
    // boot's DebugLevel switch on, the layout saved under DebugLevelData is played instead and
    // the level number is kept as given (a missing or unreadable layout is reported and the
    // level's own is played); DebugFloorData above 0 picks the tower floor.
    void InitData(LevelType mode, int32_t level, FactionType faction);
    void ResetData() { state = GameOverState::Gameing; }
    bool BattleIsActive() const { return state == GameOverState::Gameing; }
    static bool IsPVP(LevelType checkMode);
    // The player's side; in the zombie mode T and VB are one human side.
    bool IsSameFaction(FactionType type) const;
    // The zombie mode's bonus: (8 - living humans) x 0.2; 0 elsewhere.
    float GetDamageScale() const;

private:
    // The level record of the mode; returns the level number played.
    int32_t ChooseLevel(LevelType mode, int32_t level, const Config& tables);
    void SetModeFlags(LevelType mode);
};

} // namespace game
