#pragma once

#include <cstdint>
#include <vector>

#include "data/level/ObstacleObjectType.h"
#include "data/level/ObstacleType.h"
#include "data/level/TrapAnimatorData.h"
#include "data/level/TrapTransformData.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class ObjectReader;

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
};

void ReadJson(ObjectReader& in, LevelObstacleData& record);

} // namespace game
