#pragma once

#include <cstdint>

#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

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

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TrapAnimatorData::mode>("mode"),
                          engine::Field<&TrapAnimatorData::loopMode>("loopMode"),
                          engine::Field<&TrapAnimatorData::cooldown>("cooldown"),
                          engine::Field<&TrapAnimatorData::duration>("duration"),
                          engine::Field<&TrapAnimatorData::start>("start"),
                          engine::Field<&TrapAnimatorData::end>("end"),
                          engine::Field<&TrapAnimatorData::targetAngle>("targetAngle"),
                          engine::Field<&TrapAnimatorData::targetScale>("targetScale")};
    }
};

} // namespace game
