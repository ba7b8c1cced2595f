#pragma once

#include <tuple>

#include "actors/traps/TrapMechanism.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A mechanism that drops its object: the rigid body is held kinematic until a run lets it fall
// for `duration` seconds (0: the run ends at once). A loop puts it back after each fall.
class TrapPhysics : public TrapMechanism {
public:
    float duration = 0.0f; // seconds
    float finishTime = 0.0f;

    void OnEnable() override;
    bool Process() override;
    // Kinematic again, at the pose it had when enabled.
    void ResetMechanism() override;

    static constexpr auto Fields() {
        return std::tuple_cat(TrapMechanism::Fields(),
                              std::tuple{engine::Field<&TrapPhysics::duration>("duration")});
    }

private:
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 originalPos;
    engine::Quaternion originalRot;
};

} // namespace game
