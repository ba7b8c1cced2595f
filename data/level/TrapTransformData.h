#pragma once

#include "platform/engine/math/Vector3.h"

namespace game {

class ObjectReader;

// The local pose of one child of a saw-blade or flame-tower trap.
struct TrapTransformData {
    engine::Vector3 localPos;
    engine::Vector3 localAngle; // Euler degrees
    engine::Vector3 localScale;

    bool operator==(const TrapTransformData&) const = default;
};

void ReadJson(ObjectReader& in, TrapTransformData& record);

} // namespace game
