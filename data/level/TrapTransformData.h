#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The local pose of one child of a saw-blade or flame-tower trap.
struct TrapTransformData {
    engine::Vector3 localPos;
    engine::Vector3 localAngle; // Euler degrees
    engine::Vector3 localScale;

    bool operator==(const TrapTransformData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TrapTransformData::localPos>("localPos"),
                          engine::Field<&TrapTransformData::localAngle>("localAngle"),
                          engine::Field<&TrapTransformData::localScale>("localScale")};
    }
};

} // namespace game
