#pragma once

#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"

#include <cstdint>

namespace game {

// The part of the battle's mode record the scene flow reads.
struct BattleModeStandIn {
    LevelType playMode = LevelType::None;
    int32_t playLevel = 0;
    FactionType playFaction = FactionType::VB;
    SceneType playScene = SceneType::Blood;
};

// Stand-in for the battle state until the battle subsystem lands: just the mode record.
// `InitData` fills mode, level and side and the level's scene from the run's data assets:
// a campaign level's scene, a tower floor's scene, the first map of an arena mode.
// A level the assets lack is logged and keeps the previous scene.
class BattleDataStandIn {
public:
    static inline BattleModeStandIn Mode;

    static void InitData(LevelType mode, int32_t level, FactionType faction);
};

} // namespace game
