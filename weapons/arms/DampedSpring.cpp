/*
 * Moves a transform with a damped spring and supplies smooth noise. Forces wait in the spring
 * until Step adds them to the velocity. Step takes no time value, so the motion depends on how
 * often it is called.
 */
#include "weapons/arms/DampedSpring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

void DampedSpring::AddSoftForce(const engine::Vector3& force, int32_t steps) {
    // Keeps the division below from dividing by zero.
    steps = std::max(steps, 1);
    softForces.push_back({force / static_cast<float>(steps), steps});
}

void DampedSpring::Step(engine::Transform& carrier) {
    velocity += pending;
    pending = engine::Vector3::zero();
    for (SoftForce& soft : softForces) {
        velocity += soft.perStep;
        --soft.stepsLeft;
    }
    std::erase_if(softForces, [](const SoftForce& soft) { return soft.stepsLeft <= 0; });
    // From rest at state 0 with restState 1 and the default factors, velocity becomes 0.5, is
    // damped to 0.375, and state moves to 0.375.
    velocity += engine::Vector3::Scale(restState - state, stiffness);
    velocity = engine::Vector3::Scale(velocity, damping);
    state += velocity;
    if (drives == Drives::LocalPosition) {
        carrier.SetLocalPosition(state);
    } else {
        carrier.SetLocalEulerAngles(state);
    }
}

namespace {

// A knot's value in -1..1, from an integer hash of its index and axis.
float Knot(int32_t index, uint32_t axis) {
    uint32_t h = static_cast<uint32_t>(index) * 0x9E3779B1u ^ (axis + 1u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

float Wander(float time, uint32_t axis) {
    const float floor = std::floor(time);
    const float t = time - floor;
    // The curve is flat at both ends, so the noise passes through knots without a sudden change of
    // direction.
    const float eased = t * t * (3.0f - 2.0f * t);
    const auto index = static_cast<int32_t>(floor);
    const float a = Knot(index, axis);
    return a + (Knot(index + 1, axis) - a) * eased;
}

} // namespace

engine::Vector3 SmoothNoise(float time) {
    return {Wander(time, 0u), Wander(time, 1u), Wander(time, 2u)};
}

} // namespace game
