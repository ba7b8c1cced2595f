#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "data/level/AISingleTData.h"
#include "data/level/AISpecialAreaType.h"
#include "data/level/LevelAreaData.h"
#include "data/level/LevelCameraData.h"
#include "data/level/LevelCombatPointData.h"
#include "data/level/LevelObstacleData.h"
#include "data/level/LevelTriggerData.h"
#include "data/level/LevelWaypointData.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// One level: its rules and its layout. The asset's records are read-only; every battle works
// on its own deep copy (LevelInfo::CopyData).
struct LevelSingleData {
    SceneType scene = SceneType::Blood; // scene to load
    LevelType mode = LevelType::Mission;
    AISpecialAreaType playerArea = AISpecialAreaType::Area01; // where the player spawns
    int32_t killCount = 1;           // win target; round-based modes derive their rounds from it
    int32_t pvpGameTime = 60;        // battle clock, seconds
    int32_t tCount = -1;             // side T bots over the whole level; -1 no limit
    int32_t vbCount = 0;             // side VB bots over the whole level
    int32_t tCountMax = 5;           // side T bots alive at once
    int32_t vbCountMax = 5;          // side VB bots alive at once
    float tSpawnDuration = 1.0f;     // seconds between two side T spawns
    float vbSpawnDuration = 1.0f;    // seconds between two side VB spawns
    bool isApplyWeightRandom = true; // spawn entries drawn by weight
    bool isApplySortList = false;    // spawn entries sorted before use
    std::vector<AISingleTData> t;
    std::vector<AISingleTData> vb;
    std::vector<LevelObstacleData> obstacles;
    std::vector<LevelAreaData> areas;
    std::vector<LevelWaypointData> waypoints;
    std::vector<LevelCombatPointData> combatPoint;
    std::vector<LevelCameraData> cameras;
    std::vector<LevelTriggerData> triggers;

    // Keeps the level's numbers in range (counts, spawn pacing, the campaign clock).
    void ClampData();

    bool operator==(const LevelSingleData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelSingleData::scene>("scene"),
                          engine::Field<&LevelSingleData::mode>("mode"),
                          engine::Field<&LevelSingleData::playerArea>("playerArea"),
                          engine::Field<&LevelSingleData::killCount>("killCount"),
                          engine::Field<&LevelSingleData::pvpGameTime>("pvpGameTime"),
                          engine::Field<&LevelSingleData::tCount>("tCount"),
                          engine::Field<&LevelSingleData::vbCount>("vbCount"),
                          engine::Field<&LevelSingleData::tCountMax>("tCountMax"),
                          engine::Field<&LevelSingleData::vbCountMax>("vbCountMax"),
                          engine::Field<&LevelSingleData::tSpawnDuration>("tSpawnDuration"),
                          engine::Field<&LevelSingleData::vbSpawnDuration>("vbSpawnDuration"),
                          engine::Field<&LevelSingleData::isApplyWeightRandom>("isApplyWeightRandom"),
                          engine::Field<&LevelSingleData::isApplySortList>("isApplySortList"),
                          engine::Field<&LevelSingleData::t>("t"),
                          engine::Field<&LevelSingleData::vb>("vb"),
                          engine::Field<&LevelSingleData::obstacles>("obstacles"),
                          engine::Field<&LevelSingleData::areas>("areas"),
                          engine::Field<&LevelSingleData::waypoints>("waypoints"),
                          engine::Field<&LevelSingleData::combatPoint>("combatPoint"),
                          engine::Field<&LevelSingleData::cameras>("cameras"),
                          engine::Field<&LevelSingleData::triggers>("triggers")};
    }
};

} // namespace game
