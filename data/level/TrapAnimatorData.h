#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"

namespace game {

class ObjectReader;

// Settings of one trap animator of a trap obstacle (applied by the obstacle set-up).
struct TrapAnimatorData {
    int32_t mode = 0;            // the trap animator's mode kind
    int32_t loopMode = 0;        // the trap animator's loop kind
    float cooldown = 0.0f;       // seconds
    float duration = 1.0f;       // seconds
    engine::Vector3 start;       // point in the animator's anchor space
    engine::Vector3 end;         // point in the animator's anchor space
    engine::Vector3 targetAngle; // Euler degrees
    engine::Vector3 targetScale;

    bool operator==(const TrapAnimatorData&) const = default;
};

void ReadJson(ObjectReader& in, TrapAnimatorData& record);

} // namespace game
