#pragma once

#include <cstdint>
#include <memory>

#include "data/enums/SceneType.h"

namespace game {

class ObjectReader;
struct LevelItem;

// One arena map: its scene, its level, its unlock price, and per side the spawn area, the
// waypoint area and the special area masks copied into every spawn entry of that side.
struct LevelPVPData {
    SceneType sceneType = SceneType::Blood;
    std::shared_ptr<LevelItem> levelData; // the map's level
    int32_t UnlcokGoldCount = 0;          // gold price of the map
    int32_t UnlcokMainTaskLevel = 0;      // campaign level that unlocks it
    int32_t vbArea = 0;
    int32_t vbWaypoint = 0;
    int32_t vbSpecialArea = 0;
    int32_t tArea = 0;
    int32_t tWaypoint = 0;
    int32_t tSpecialArea = 0;
    int32_t zombieArea = 0;
    int32_t zombieWaypoint = 0;
    int32_t zombieSpecialArea = 0;
};

void ReadJson(ObjectReader& in, LevelPVPData& record);

} // namespace game
