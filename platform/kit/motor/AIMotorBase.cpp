/*
 * Moves and turns a body each frame through UpdateMotor: a running jump or roll places the body,
 * the ground probe measures the result, facing follows, and the animator gets the final state.
 * Jump and roll switch the navigation agent off while they run and back on when they end, so the
 * two never drive the body together. Requests such as SetStrafing, TurnTo or ForceFacing mostly
 * store state that the next UpdateMotor reads, while JumpTo and RollTo act at once if their
 * conditions hold.
 */
#include "platform/kit/motor/AIMotorBase.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/navigation/NavigationAgent.h"

namespace kit {

namespace {

using engine::Vector3;

struct MotorHashes {
    int32_t inputHorizontal = engine::Animator::StringToHash("InputHorizontal");
    int32_t inputVertical = engine::Animator::StringToHash("InputVertical");
    int32_t inputMagnitude = engine::Animator::StringToHash("InputMagnitude");
    int32_t turnOnSpotDirection = engine::Animator::StringToHash("TurnOnSpotDirection");
    int32_t isStrafing = engine::Animator::StringToHash("IsStrafing");
    int32_t isCrouching = engine::Animator::StringToHash("IsCrouching");
    int32_t isGrounded = engine::Animator::StringToHash("IsGrounded");
    int32_t resetState = engine::Animator::StringToHash("ResetState");
    int32_t lockMovement = engine::Animator::StringToHash("LockMovement");
};

// Built on the first call, so the names are hashed once and shared by all bodies.
const MotorHashes& Hashes() {
    static const MotorHashes hashes;
    return hashes;
}

constexpr float GroundProbeLift = 0.3f; // metres above the feet the ground probe starts
constexpr float GroundProbeRadius = 0.2f;
constexpr float GroundProbeReach = 3.0f;

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

} // namespace

void AIMotorBase::OnDestroy() {
    controllerShape.reset();
    navigation.reset();
    animator.reset();
}

void AIMotorBase::Awake() {
    controllerShape = GetComponent<engine::CharacterController>();
    navigation = GetComponent<NavigationAgent>();
    // Must come before animatorParams, which takes its own reference to the animator found here.
    animator = GetComponentInChildren<engine::Animator>(true);
    animatorParams = AnimatorParameters(animator);
    facing = transform()->forward();
}

// Also cuts off a jump or roll in progress: the body stays where it is, without the landing
// placement, and the agent is switched on again.
void AIMotorBase::ResetData() {
    HealthControllerBase::ResetData();
    facing = transform()->forward();
    speedClass = AISpeed::Idle;
    animatorParams.SetFloat(Hashes().inputHorizontal, 0.0f);
    animatorParams.SetFloat(Hashes().inputVertical, 0.0f);
    animatorParams.SetFloat(Hashes().inputMagnitude, 0.0f);
    if (turnOnSpotByAnimation) {
        animatorParams.SetFloat(Hashes().turnOnSpotDirection, 0.0f);
    }
    SetStrafing(false);
    jumping = rolling = false;
    forcedUntil = -1.0f;
    PauseNavigation(false);
}

void AIMotorBase::TakeDamage(const DamageInfo& damage) {
    HealthControllerBase::TakeDamage(damage);
    // The base returns nothing, so the gate is asked again here. Immortal and dead bodies still
    // react to a hit.
    if (DamageRules::BattleIsActive() && damage.value >= 1) {
        TriggerDamageRection(damage);
    }
}

void AIMotorBase::SetSpeed(AISpeed value) {
    speedClass = value;
    if (navigation) {
        navigation->SetSpeed(SpeedOf(value));
    }
}

float AIMotorBase::SpeedOf(AISpeed value) const {
    switch (value) {
    case AISpeed::Idle:
        return 0.0f;
    case AISpeed::Walking:
        return walkSpeed;
    case AISpeed::Running:
        return runSpeed;
    case AISpeed::Sprinting:
        return sprintSpeed;
    }
    return 0.0f;
}

void AIMotorBase::SetStrafing(bool value) {
    strafing = value;
    animatorParams.SetBool(Hashes().isStrafing, value);
}

void AIMotorBase::TurnTo(const Vector3& direction) {
    Vector3 flat = Flat(direction);
    // A direction with no horizontal part keeps the previous facing, so facing stays a usable unit
    // vector.
    if (flat.sqrMagnitude() > 1e-6f) {
        facing = flat.normalized();
    }
}

void AIMotorBase::ForceFacing(const Vector3& direction, float seconds) {
    forcedFacing = Flat(direction).normalized();
    // A later call replaces the remaining time instead of adding to it.
    forcedUntil = engine::Time::time() + seconds;
}

bool AIMotorBase::isMovementLocked() const {
    return animator && animator->runtimeAnimatorController() &&
           animator->GetCurrentAnimatorStateInfo(0).tagHash == Hashes().lockMovement;
}

void AIMotorBase::SetJumpParam(float speedPerMeter, float height) {
    jumpSpeedPerMeter = speedPerMeter;
    jumpHeight = height;
}

bool AIMotorBase::CanStartJump() const {
    return !isTurningOnSpot && grounded && !isMovementLocked() && !customAction && !jumping;
}

void AIMotorBase::JumpTo(const Vector3& point) {
    if (CanStartJump()) {
        StartJump(point, transform()->forward());
    }
}

void AIMotorBase::StrafeJumpTo(const Vector3& point, const Vector3& direction) {
    if (CanStartJump()) {
        StartJump(point, direction);
    }
}

// Callers check CanStartJump first. The agent is paused before the first step moves the body, and
// that step runs at once instead of waiting for UpdateMotor.
void AIMotorBase::StartJump(const Vector3& point, const Vector3& direction) {
    if (animator && animator->runtimeAnimatorController()) {
        animator->CrossFadeInFixedTime("JumpMove", 0.1f);
    }
    jumping = true;
    jumpT = 0.0f;
    jumpStart = transform()->position();
    jumpEnd = point;
    jumpDirection = Flat(direction);
    PauseNavigation(true);
    // Clears the frame guard so the step below runs. An UpdateMotor later in this frame then
    // leaves the arc alone.
    jumpFrame = -1;
    StepJump(engine::Time::deltaTime());
}

void AIMotorBase::StepJump(float deltaTime) {
    if (jumpFrame == engine::Time::frameCount()) {
        return; // once per frame, whoever asks first
    }
    jumpFrame = engine::Time::frameCount();
    if (jumpT >= 1.0f) {
        // The arc's last placement falls a step short of the point: land on it.
        transform()->SetPosition(jumpEnd);
        jumping = false;
        PauseNavigation(false);
        return;
    }
    // A parabola that is 0 at both ends and peaks at jumpHeight: with 0.5 m, halfway gives 4 * 0.5
    // * 0.25 = 0.5.
    const float arc = 4.0f * jumpHeight * (jumpT - jumpT * jumpT);
    transform()->SetPosition(Vector3::Lerp(jumpStart, jumpEnd, engine::Mathf::Clamp01(jumpT)) +
                             Vector3::up() * arc);
    // Progress runs from 0 to 1 over jumpSpeedPerMeter seconds. With 0.5 and frames of 0.125 s it
    // grows by 0.25, so four steps place the body and the fifth lands it. A value of zero or less
    // lands on the second step.
    jumpT += jumpSpeedPerMeter > 0.0f ? deltaTime / jumpSpeedPerMeter : 1.0f;
    TurnTo(jumpDirection);
    if (facing.sqrMagnitude() > 0.0f) {
        transform()->SetRotation(engine::Quaternion::LookRotation(facing));
    }
}

void AIMotorBase::RollTo(const Vector3& direction) {
    if (isTurningOnSpot || rolling || jumping || !grounded || isMovementLocked() || customAction) {
        return;
    }
    Vector3 flat = Flat(direction);
    if (flat.sqrMagnitude() < 1e-6f) {
        return;
    }
    // Facing and travel share one direction, and the rotation below snaps to it because
    // UpdateFacing is skipped during a roll.
    facing = rollDirection = flat.normalized();
    animatorParams.SetTrigger(Hashes().resetState);
    if (animator && animator->runtimeAnimatorController()) {
        animator->CrossFadeInFixedTime("Roll", 0.01f);
    }
    transform()->SetRotation(engine::Quaternion::LookRotation(facing));
    rolling = true;
    rollLeft = rollDuration;
    PauseNavigation(true);
}

void AIMotorBase::StepRoll(float deltaTime) {
    if (rollLeft <= 0.0f) {
        rolling = false;
        PauseNavigation(false);
        return;
    }
    // Cutting the last step to the time left keeps the length independent of the frame rate: 6 m/s
    // for 0.6 s asks for 3.6 m. The roll ends on the following call.
    const float step = std::min(deltaTime, rollLeft);
    rollLeft -= step;
    const Vector3 motion = rollDirection * (rollSpeed * step);
    if (controllerShape && controllerShape->isActiveAndEnabled()) {
        controllerShape->Move(motion);
    } else {
        transform()->SetPosition(transform()->position() + motion);
    }
}

// NavigationAgent keeps its goal while the engine's agent is off and plans nothing until it is on
// again.
void AIMotorBase::PauseNavigation(bool paused) {
    if (navigation) {
        navigation->agent().SetEnabled(!paused);
    }
}

void AIMotorBase::UpdateGround() {
    engine::RaycastHit hit;
    const Vector3 origin = transform()->position() + Vector3::up() * GroundProbeLift;
    if (engine::Physics::SphereCast(origin, GroundProbeRadius, Vector3::down(), hit, GroundProbeReach,
                                    groundLayers)) {
        // Turns the sphere's travel into a gap below the feet. On flat ground the sphere travels
        // 0.1 m, and 0.1 + 0.2 - 0.3 = 0; with the feet 0.1 m up the gap is 0.1, still within the
        // default tolerance.
        groundGap = std::max(0.0f, hit.distance + GroundProbeRadius - GroundProbeLift);
    } else {
        groundGap = GroundProbeReach;
    }
    // A jump counts as airborne even while its arc is close to the ground.
    grounded = jumping ? false : groundGap <= groundedTolerance;
}

// A forced direction wins over strafing, and strafing over the path. With none of them the body
// keeps turning towards its last facing.
void AIMotorBase::UpdateFacing(float deltaTime) {
    Vector3 wanted = facing;
    if (forcedUntil > engine::Time::time()) {
        wanted = forcedFacing;
    } else if (strafing) {
        wanted = Flat(lookDirection);
    } else if (navigation && Flat(navigation->desiredVelocity()).sqrMagnitude() > 0.01f) {
        wanted = Flat(navigation->desiredVelocity());
    }
    if (wanted.sqrMagnitude() < 1e-6f) {
        return;
    }
    // The target is stored at once while the body catches up: 540 degrees per second allows 10.8
    // degrees in a 0.02 s frame.
    facing = wanted.normalized();
    engine::Transform& t = *transform();
    t.SetRotation(engine::Quaternion::RotateTowards(t.rotation(), engine::Quaternion::LookRotation(facing),
                                                    turnSpeed * deltaTime));
}

void AIMotorBase::WriteAnimator() {
    if (!animatorParams.target()) {
        return;
    }
    const Vector3 velocity = navigation ? navigation->velocity() : Vector3::zero();
    const Vector3 local = transform()->InverseTransformDirection(velocity);
    // Inputs are fractions of run speed: with the defaults, walking gives 0.4, running 1 and
    // sprinting 1.375.
    const float scale = runSpeed > 0.0f ? 1.0f / runSpeed : 0.0f;
    animatorParams.SetFloat(Hashes().inputHorizontal, local.x * scale);
    animatorParams.SetFloat(Hashes().inputVertical, local.z * scale);
    animatorParams.SetFloat(Hashes().inputMagnitude, Flat(velocity).magnitude() * scale);
    animatorParams.SetBool(Hashes().isStrafing, strafing);
    animatorParams.SetBool(Hashes().isCrouching, crouching);
    animatorParams.SetBool(Hashes().isGrounded, grounded);
}

void AIMotorBase::UpdateMotor(float deltaTime) {
    if (jumping) {
        StepJump(deltaTime);
    } else if (rolling) {
        StepRoll(deltaTime);
    }
    UpdateGround();
    if (navigation) {
        // Written every frame, so the agent is released as soon as the lock ends.
        navigation->SetStopped(isMovementLocked() || isDead());
    }
    // The flags are read again because a step above may have just ended the move, and then normal
    // facing resumes in this frame.
    if (!jumping && !rolling) {
        UpdateFacing(deltaTime);
    }
    WriteAnimator();
}

} // namespace kit
