#pragma once

#include <cstdint>
#include <optional>

#include "data/level/AISpecialAreaType.h"
#include "data/level/Random2D.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A spawn or special area of a level: a grid of 0.5-unit cells around a centre. The battle's
// deep copy hands out spawn points from it; the authored asset never deals any.
struct LevelAreaData {
    static constexpr float CellSize = 0.5f;

    AISpecialAreaType area = AISpecialAreaType::Area01;
    int32_t areaLength = 0;   // cells along world x (grid columns)
    int32_t areaWidth = 0;    // cells along world z (grid rows)
    float areaHeight = 0.0f;  // authored box height; not used at run time
    engine::Vector3 position; // centre; its y is the height of every spawn point
    engine::Vector3 eAngle;   // facing of bodies spawned here; only the yaw counts

    // working fields (not authored, not copied)
    std::optional<Random2D> random2d;
    engine::Vector3 tempV3; // the last point given out

    // The next spawn point: a cell of the grid (made on first use) at the area's height.
    engine::Vector3 GetRandomPos();
    // Drops the pitch and roll of `eAngle` and answers (0, yaw, 0).
    engine::Vector3 GetEAngle();

    // A uniformly drawn area id.
    static AISpecialAreaType RandomArea();
    // mask <= 0: a random id; else one of the ids whose bit is set, drawn when several are.
    // A positive mask without a valid id bit is a caller error (asserted).
    static AISpecialAreaType GetArea(int32_t mask);
    // Whether bit (id mod 32) of mask is set.
    static bool IsInMask(AISpecialAreaType id, int32_t mask);

    bool operator==(const LevelAreaData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelAreaData::area>("area"),
                          engine::Field<&LevelAreaData::areaLength>("areaLength"),
                          engine::Field<&LevelAreaData::areaWidth>("areaWidth"),
                          engine::Field<&LevelAreaData::areaHeight>("areaHeight"),
                          engine::Field<&LevelAreaData::position>("position"),
                          engine::Field<&LevelAreaData::eAngle>("eAngle"),
                          engine::Field<&LevelAreaData::random2d, engine::FieldUse::RunTime>("random2d"),
                          engine::Field<&LevelAreaData::tempV3, engine::FieldUse::RunTime>("tempV3")};
    }
};

} // namespace game
