#pragma once

#include <cstdint>
#include <vector>

#include "data/level/ObstacleObjectType.h"
#include "data/level/ObstacleType.h"
#include "data/level/TrapAnimatorData.h"
#include "data/level/TrapTransformData.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// One dynamic obstacle of a level: which template, where, and how it behaves.
struct LevelObstacleData {
    ObstacleObjectType objType = ObstacleObjectType::Barrier01;
    engine::Vector3 position; // world position
    engine::Vector3 rotate;   // world Euler angles
    engine::Vector3 scale;    // local scale
    ObstacleType type = ObstacleType::Normal;
    int32_t mergeGroup = -1;     // mesh merge group; above 0 merges
    int32_t health = 10;         // barrel health
    int32_t explodDamage = 999;  // barrel blast or trap hit damage
    float progress = 1.0f;       // door opening fraction (signed)
    int32_t round = -1;          // trigger round that opens a door; -1 none
    float maxDistance = 1.0f;    // reach of flame and laser traps
    float cooldownDamage = 0.2f; // seconds between trap damage ticks
    bool sync = false;           // trap mechanisms run in sync
    float delay = 0.0f;          // trap start delay, seconds
    std::vector<TrapAnimatorData> animators;
    std::vector<TrapTransformData> transforms;

    bool operator==(const LevelObstacleData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelObstacleData::objType>("objType"),
                          engine::Field<&LevelObstacleData::position>("position"),
                          engine::Field<&LevelObstacleData::rotate>("rotate"),
                          engine::Field<&LevelObstacleData::scale>("scale"),
                          engine::Field<&LevelObstacleData::type>("type"),
                          engine::Field<&LevelObstacleData::mergeGroup>("mergeGroup"),
                          engine::Field<&LevelObstacleData::round>("round"),
                          engine::Field<&LevelObstacleData::explodDamage>("explodDamage"),
                          engine::Field<&LevelObstacleData::cooldownDamage>("cooldownDamage"),
                          engine::Field<&LevelObstacleData::health>("health"),
                          engine::Field<&LevelObstacleData::progress>("progress"),
                          engine::Field<&LevelObstacleData::maxDistance>("maxDistance"),
                          engine::Field<&LevelObstacleData::sync>("sync"),
                          engine::Field<&LevelObstacleData::delay>("delay"),
                          engine::Field<&LevelObstacleData::animators>("animators"),
                          engine::Field<&LevelObstacleData::transforms>("transforms")};
    }
};

} // namespace game
