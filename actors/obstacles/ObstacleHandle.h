#pragma once

#include <cstdint>
#include <tuple>

#include "data/level/ObstacleObjectType.h"
#include "data/level/ObstacleType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

struct LevelObstacleData;

// The root component of every level obstacle template: places the obstacle from its level record,
// hands the record to its door, barrel or trap part, and opens a door obstacle when the battle
// reaches its round. Obstacles are made at battle start under "LevelObstacleRoot" and die with it.
class ObstacleHandle : public engine::Behaviour {
public:
    static constexpr const char* LevelObstacleRoot = "LevelObstacleRoot";
    // The authoring folder of the templates; nothing reads it at run time.
    static constexpr const char* LevelObstaclePath = "/Game/Resources/DynamicObstacle/";

    ObstacleType type = ObstacleType::Normal;
    ObstacleObjectType objType = ObstacleObjectType::Barrier01;
    int32_t round = -1; // -1: no round
    int32_t mergeGroup = -1;

    // Called once, right after the obstacle is made.
    void Init(const LevelObstacleData& record);
    // A trigger round was reached: a door of that round opens.
    void Trigger(int32_t reachedRound);
    // The record that Init would turn into this obstacle (level authoring).
    LevelObstacleData GetData() const;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ObstacleHandle::type>("type"),
                          engine::Field<&ObstacleHandle::objType>("objType"),
                          engine::Field<&ObstacleHandle::round>("round"),
                          engine::Field<&ObstacleHandle::mergeGroup>("mergeGroup")};
    }
};

} // namespace game
