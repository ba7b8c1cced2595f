#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"
#include "platform/kit/controller/AIBodyInterface.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "platform/kit/motor/AnimatorParameters.h"

namespace engine {
class Animator;
class CharacterController;
} // namespace engine

namespace kit {

class NavigationAgent;

// The body's locomotion on its CharacterController and navigation agent: speed classes, facing
// (the path, a strafing look direction, a forced direction for a time), crouch, ground contact,
// the scripted jump (the body placed each frame on an arc, agent paused) and the roll (speed x
// duration along a direction). Movement is locked while the animator's current state has the
// tag "LockMovement". Each frame it writes the animator's "InputHorizontal", "InputVertical",
// "InputMagnitude", "IsStrafing", "IsCrouching" and "IsGrounded".
class AIMotorBase : public HealthControllerBase {
public:
    // speeds, m/s per class (set on the body template)
    float walkSpeed = 1.6f;
    float runSpeed = 4.0f;
    float sprintSpeed = 5.5f;
    float turnSpeed = 540.0f; // degrees per second
    // turning
    bool turnOnSpotByAnimation = false; // the body turns on the spot by an animation
    // jump and roll
    float jumpSpeedPerMeter = 0.5f; // a jump lasts this many seconds, whatever its length
    float jumpHeight = 0.5f;        // metres at the top of the arc
    float rollSpeed = 6.0f;         // m/s
    float rollDuration = 0.6f;      // seconds
    bool isOpenJumpTrigger = false;
    bool isOpenRollTrigger = false;
    // ground
    int32_t groundLayers = 1;        // what counts as ground (layer 0)
    float groundedTolerance = 0.15f; // metres above the ground that still count as grounded

    static constexpr auto Fields() {
        using C = AIMotorBase;
        return std::tuple_cat(
            HealthControllerBase::Fields(),
            std::tuple{engine::Field<&C::walkSpeed>("walkSpeed"), engine::Field<&C::runSpeed>("runSpeed"),
                       engine::Field<&C::sprintSpeed>("sprintSpeed"),
                       engine::Field<&C::turnSpeed>("turnSpeed"),
                       engine::Field<&C::turnOnSpotByAnimation>("turnOnSpotByAnimation"),
                       engine::Field<&C::jumpSpeedPerMeter>("jumpSpeedPerMeter"),
                       engine::Field<&C::jumpHeight>("jumpHeight"), engine::Field<&C::rollSpeed>("rollSpeed"),
                       engine::Field<&C::rollDuration>("rollDuration"),
                       engine::Field<&C::groundLayers>("groundLayers"),
                       engine::Field<&C::groundedTolerance>("groundedTolerance")});
    }

    void Awake() override;
    // Lets go of its links, which would otherwise keep a destroyed body alive through each other.
    void OnDestroy() override;
    void ResetData() override;
    // The health rule, then the hit reaction for a value of at least 1.
    void TakeDamage(const DamageInfo& damage) override;
    // Overridden per kind.
    virtual void TriggerDamageRection(const DamageInfo& damage) { (void)damage; }

    // movement
    void SetSpeed(AISpeed value);
    AISpeed speed() const { return speedClass; }
    float SpeedOf(AISpeed value) const;
    void SetStrafing(bool value);
    bool isStrafing() const { return strafing; }
    // The direction a strafing body faces.
    void SetLookDirection(const engine::Vector3& direction) { lookDirection = direction; }
    void TurnTo(const engine::Vector3& direction);
    // Faces `direction` for `seconds` whatever the path says.
    void ForceFacing(const engine::Vector3& direction, float seconds);
    void SetCrouching(bool value) { crouching = value; }
    bool isCrouching() const { return crouching; }
    bool isGrounded() const { return grounded; }
    float groundDistance() const { return groundGap; }
    bool isMovementLocked() const;
    // True while a custom kit action (an animation the body must finish) runs.
    bool customAction = false;
    bool isTurningOnSpot = false;
    const engine::Vector3& targetDirection() const { return facing; }

    // jump and roll
    void SetJumpParam(float speedPerMeter, float height);
    void JumpTo(const engine::Vector3& point);
    void StrafeJumpTo(const engine::Vector3& point, const engine::Vector3& direction);
    void RollTo(const engine::Vector3& direction);
    bool isJumping() const { return jumping; }
    bool isRolling() const { return rolling; }

    const engine::Ref<engine::CharacterController>& characterController() const { return controllerShape; }
    const AnimatorParameters& animatorParameters() const { return animatorParams; }

protected:
    // One frame of locomotion; the controller's Update calls it.
    void UpdateMotor(float deltaTime);
    engine::Ref<NavigationAgent> navigation;
    engine::Ref<engine::Animator> animator;
    AnimatorParameters animatorParams;

private:
    bool CanStartJump() const;
    void StartJump(const engine::Vector3& point, const engine::Vector3& direction);
    void StepJump(float deltaTime);
    void StepRoll(float deltaTime);
    void PauseNavigation(bool paused);
    void UpdateGround();
    void UpdateFacing(float deltaTime);
    void WriteAnimator();

    engine::Ref<engine::CharacterController> controllerShape;
    AISpeed speedClass = AISpeed::Idle;
    bool strafing = false;
    bool crouching = false;
    bool grounded = true;
    float groundGap = 0.0f;
    engine::Vector3 facing{0.0f, 0.0f, 1.0f};
    engine::Vector3 lookDirection{0.0f, 0.0f, 1.0f};
    engine::Vector3 forcedFacing;
    float forcedUntil = -1.0f;
    // jump
    bool jumping = false;
    float jumpT = 0.0f;
    int32_t jumpFrame = -1;
    engine::Vector3 jumpStart, jumpEnd, jumpDirection;
    // roll
    bool rolling = false;
    float rollLeft = 0.0f;
    engine::Vector3 rollDirection;
};

} // namespace kit
