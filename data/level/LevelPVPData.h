#pragma once

#include <cstdint>
#include <memory>

#include "data/enums/SceneType.h"
#include "platform/engine/core/FieldList.h"

namespace game {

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

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelPVPData::sceneType>("sceneType"),
                          engine::Field<&LevelPVPData::levelData>("levelData"),
                          engine::Field<&LevelPVPData::UnlcokGoldCount>("UnlcokGoldCount"),
                          engine::Field<&LevelPVPData::UnlcokMainTaskLevel>("UnlcokMainTaskLevel"),
                          engine::Field<&LevelPVPData::vbArea>("vbArea"),
                          engine::Field<&LevelPVPData::vbWaypoint>("vbWaypoint"),
                          engine::Field<&LevelPVPData::vbSpecialArea>("vbSpecialArea"),
                          engine::Field<&LevelPVPData::tArea>("tArea"),
                          engine::Field<&LevelPVPData::tWaypoint>("tWaypoint"),
                          engine::Field<&LevelPVPData::tSpecialArea>("tSpecialArea"),
                          engine::Field<&LevelPVPData::zombieArea>("zombieArea"),
                          engine::Field<&LevelPVPData::zombieWaypoint>("zombieWaypoint"),
                          engine::Field<&LevelPVPData::zombieSpecialArea>("zombieSpecialArea")};
    }
};

} // namespace game
