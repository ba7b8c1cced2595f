#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"

namespace kit {

// Movement speed classes of the motor and the behaviours.
enum class AISpeed : int32_t { Idle = 0, Walking = 1, Running = 2, Sprinting = 3 };

// What a behaviour or decision may ask of its body. Every engine touch-point goes through here,
// so behaviours, decisions and controller rules run on a fake body in tests. The kit's
// AIControllerBase is the real one.
class AIBodyInterface {
public:
    virtual ~AIBodyInterface() = default;

    // where it is
    virtual engine::Vector3 BodyPosition() const = 0;
    virtual engine::Vector3 BodyForward() const = 0;
    virtual bool IsDead() const = 0;
    // The game time the runner's timers count in, seconds.
    virtual float GameTime() const = 0;

    // moving
    virtual void Stop() = 0;
    virtual void SetSpeed(AISpeed speed) = 0;
    virtual void MoveTo(const engine::Vector3& point) = 0;
    // Goes to `point` at `speed` facing `look`.
    virtual void StrafeMoveTo(const engine::Vector3& point, const engine::Vector3& look, AISpeed speed) = 0;
    // Goes to `point` at `speed` keeping its aim.
    virtual void StrafeMoveTo(const engine::Vector3& point, AISpeed speed) = 0;
    virtual void TurnTo(const engine::Vector3& direction) = 0;
    virtual void ForcePathUpdate(float seconds) = 0;
    virtual float StoppingDistance() const = 0;
    virtual float RemainingDistance() const = 0;
    virtual bool IsArrived() const = 0;
    virtual engine::Vector3 DesiredVelocity() const = 0;
    virtual bool IsCrouching() const = 0;
    virtual void SetCrouching(bool value) = 0;

    // target
    virtual bool HasTarget() const = 0;
    virtual engine::Vector3 TargetPosition() const = 0;
    // Distance to the current target; infinity without one.
    virtual float TargetDistance() const = 0;
    virtual bool CanSeeTarget() const = 0;
    // The nearest living character it would take as a target, seen or not (a hunter's scent):
    // false when there is none, else its position in `position`.
    virtual bool NearestCandidate(engine::Vector3& position) const = 0;
    virtual void RemoveCurrentTarget() = 0;

    // animator (parameter ids from the engine's name hash)
    virtual void SetAnimatorTrigger(int32_t id) = 0;
    virtual void SetAnimatorBool(int32_t id, bool value) = 0;
    virtual void SetAnimatorFloat(int32_t id, float value) = 0;
    virtual void SetAnimatorInteger(int32_t id, int32_t value) = 0;
};

} // namespace kit
