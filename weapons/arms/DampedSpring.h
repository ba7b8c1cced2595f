#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A damped spring on three axes that drives one pose of a transform: its local position or its
// local Euler angles. Forces added during a frame are taken at the next step; each step pulls
// the state toward the rest state by the stiffness, damps the motion and writes the state.
class DampedSpring {
public:
    enum class Drives { LocalPosition, LocalRotation };

    explicit DampedSpring(Drives drives) : drives(drives) {}

    engine::Vector3 state;
    engine::Vector3 restState;
    engine::Vector3 stiffness{0.5f, 0.5f, 0.5f};  // share of the distance to rest added per step
    engine::Vector3 damping{0.75f, 0.75f, 0.75f}; // share of the motion kept per step
    engine::Vector3 velocity;                     // per step

    void AddForce(const engine::Vector3& force) { pending += force; }
    // Spreads `force` evenly over the next `steps` steps (at least one).
    void AddSoftForce(const engine::Vector3& force, int32_t steps);
    // One step, written into `carrier`.
    void Step(engine::Transform& carrier);
    void Stop() {
        velocity = engine::Vector3::zero();
        pending = engine::Vector3::zero();
        softForces.clear();
    }

private:
    struct SoftForce {
        engine::Vector3 perStep;
        int32_t stepsLeft = 0;
    };
    Drives drives;
    engine::Vector3 pending;
    std::vector<SoftForce> softForces;
};

// A vector whose axes wander smoothly over time around 0, within -1..1 (value noise, eased
// between whole-number knots). `time` advances one knot per unit.
engine::Vector3 SmoothNoise(float time);

} // namespace game
