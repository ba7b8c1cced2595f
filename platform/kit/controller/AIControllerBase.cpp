/*
 * Joins sight, motor, navigation agent and behaviour graph into one body. Each frame of a living
 * body refreshes the sight, then the aim, then the motor; move orders store a goal and pass it to
 * the agent. Hits can change the target that the sight holds, and the target queries read it from
 * there. The navigation agent may be absent: orders then record their goal without planning a
 * path, and path queries return fixed fallbacks.
 */
#include "platform/kit/controller/AIControllerBase.h"

#include <limits>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/headtrack/HeadTrack.h"
#include "platform/kit/navigation/NavigationAgent.h"
#include "platform/kit/perception/Targets.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

namespace kit {

using engine::Vector3;

void AIControllerBase::Awake() {
    AIMotorBase::Awake();
    fsm = GetComponent<FSMBehaviourController>();
    ragdollControl = GetComponent<RagdollSwitch>();
    headTracker = GetComponent<HeadTrack>();
    startPosition = transform()->position();
}

void AIControllerBase::OnDestroy() {
    fsm.reset();
    ragdollControl.reset();
    headTracker.reset();
    sight.currentTarget.reset();
    received = {};
    AIMotorBase::OnDestroy();
}

void AIControllerBase::Update() {
    if (isDead()) {
        return;
    }
    const float now = engine::Time::time();
    // The order matters: sight settles the target first, the aim is taken from it, and the motor
    // runs last with this frame's look direction.
    sight.Tick(*this, transform()->forward(), now);
    if (isStrafing() && aimWhileStrafing && sight.currentTarget) {
        SetLookDirection(sight.currentTarget->TargetCenter() - transform()->position());
    }
    UpdateMotor(engine::Time::deltaTime());
}

void AIControllerBase::BeginLife() {
    if (fsm) {
        // Timers are emptied before the graph is reset, so a timer started by the reset would
        // survive.
        fsm->timers().Clear();
        fsm->ResetFSM();
    }
    // The body must already stand at its spawn point when BeginLife is called, because this
    // position becomes both its home and the place the agent is warped to.
    startPosition = transform()->position();
    if (navigation) {
        navigation->SetEnabled(true);
        navigation->Warp(startPosition);
    }
}

void AIControllerBase::ResetData() {
    AIMotorBase::ResetData();
    RemoveCurrentTarget();
    if (ragdollControl) {
        ragdollControl->ResetRagdoll();
    }
    if (navigation) {
        navigation->ResetPath();
        // The agent stays off until BeginLife enables it again.
        navigation->SetEnabled(false);
    }
    sight.Clear();
    moveGoal = Vector3::zero();
    received.ResetData();
}

void AIControllerBase::TakeDamage(const DamageInfo& damage) {
    // The base goes first so that the isDead test in Retarget sees the outcome of this hit. A
    // killing blow therefore picks no new target, yet it is still recorded below.
    AIMotorBase::TakeDamage(damage);
    if (!DamageRules::BattleIsActive() || damage.value < 1) {
        return;
    }
    Retarget(damage);
    received.Update(damage);
    if (navigation) {
        navigation->UpdatePathNow();
    }
}

void AIControllerBase::Retarget(const DamageInfo& damage) {
    if (!getDamgeAndSetTarget || isDead() || !damage.sender) {
        return;
    }
    // The sender may be a child object of the attacker, so the health component is looked for up
    // its parents. One that the sight would not accept as a candidate leaves the target unchanged.
    auto attacker = damage.sender->gameObject()->GetComponentInParent<HealthControllerBase>();
    if (attacker && sight.IsCandidate(*attacker, *this)) {
        sight.SetTarget(attacker, engine::Time::time());
    }
}

void AIControllerBase::SetCurrentTarget(const engine::Ref<HealthControllerBase>& target) {
    sight.SetTarget(target, engine::Time::time());
}

void AIControllerBase::RemoveCurrentTarget() {
    sight.currentTarget.reset();
    sight.targetInSight = false;
}

Vector3 AIControllerBase::JumpLanding(const Vector3& point) const {
    // The line is cast at jump height, so obstacles lower than that do not shorten the jump.
    // Example: from x = 0 to x = 10 with jumpHeight 2 and stopping distance 1, a wall met at x = 6
    // gives the hit (6, 2, 0); taking off the lift gives (6, 0, 0), `back` points towards -x, and
    // the landing is (5, 0, 0).
    const Vector3 lift = Vector3::up() * jumpHeight;
    const Vector3 from = transform()->position();
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(from + lift, point + lift, hit, jumpObstacleLayers,
                                   engine::QueryTriggerInteraction::Ignore)) {
        return point;
    }
    Vector3 back = from - (hit.point - lift);
    // Flattened so that the step back from the obstacle does not change the landing height.
    back.y = 0.0f;
    return hit.point - lift + back.normalized() * StoppingDistance();
}

void AIControllerBase::CheckJumpTo(const Vector3& point) {
    // A refused jump is dropped, not queued; the caller has to ask again.
    if (isTurningOnSpot || !isGrounded() || isMovementLocked() || customAction || isJumping()) {
        return;
    }
    JumpTo(JumpLanding(point));
}

void AIControllerBase::CheckStrafeJumpTo(const Vector3& point, const Vector3& direction) {
    if (isTurningOnSpot || !isGrounded() || isMovementLocked() || customAction || isJumping()) {
        return;
    }
    StrafeJumpTo(JumpLanding(point), direction);
}

Vector3 AIControllerBase::BodyPosition() const {
    return transform()->position();
}

Vector3 AIControllerBase::BodyForward() const {
    return transform()->forward();
}

float AIControllerBase::GameTime() const {
    return engine::Time::time();
}

void AIControllerBase::Stop() {
    if (navigation) {
        // The path alone is cleared: destination() still returns the last goal and strafing stays
        // as it was.
        navigation->ResetPath();
    }
}

void AIControllerBase::MoveTo(const Vector3& point) {
    SetStrafing(false);
    moveGoal = point;
    if (navigation) {
        navigation->SetDestination(point);
    }
}

void AIControllerBase::StrafeMoveTo(const Vector3& point, const Vector3& look, AISpeed speed) {
    SetStrafing(true);
    // Keeps Update from replacing the given look direction with the one towards the target.
    aimWhileStrafing = false;
    SetLookDirection(look);
    SetSpeed(speed);
    moveGoal = point;
    if (navigation) {
        navigation->SetDestination(point);
    }
}

void AIControllerBase::StrafeMoveTo(const Vector3& point, AISpeed speed) {
    SetStrafing(true);
    // Update now turns the look towards the current target every frame; without a target the last
    // look direction stays.
    aimWhileStrafing = true;
    SetSpeed(speed);
    moveGoal = point;
    if (navigation) {
        navigation->SetDestination(point);
    }
}

void AIControllerBase::ForcePathUpdate(float seconds) {
    if (navigation) {
        navigation->ForceUpdates(seconds);
    }
}

float AIControllerBase::StoppingDistance() const {
    return navigation ? navigation->stoppingDistance() : 0.0f;
}

float AIControllerBase::RemainingDistance() const {
    // Infinity keeps a body without an agent from passing a "close enough" test, in line with
    // IsArrived returning false.
    return navigation ? navigation->remainingDistance() : engine::Mathf::Infinity;
}

bool AIControllerBase::IsArrived() const {
    return navigation && navigation->isArrived();
}

Vector3 AIControllerBase::DesiredVelocity() const {
    return navigation ? navigation->desiredVelocity() : Vector3::zero();
}

bool AIControllerBase::HasTarget() const {
    // A dead target can still be held in `sight`, so the queries below go through this test.
    return sight.currentTarget && !sight.currentTarget->isDead();
}

Vector3 AIControllerBase::TargetPosition() const {
    // The fallback is the body's own position, so check HasTarget before using the result as a
    // real target.
    return HasTarget() ? sight.currentTarget->TargetCenter() : transform()->position();
}

float AIControllerBase::TargetDistance() const {
    return HasTarget()
               ? Vector3::Distance(sight.currentTarget->transform()->position(), transform()->position())
               : engine::Mathf::Infinity;
}

bool AIControllerBase::CanSeeTarget() const {
    return HasTarget() && sight.targetInSight;
}

bool AIControllerBase::NearestCandidate(engine::Vector3& position) const {
    const engine::Vector3 here = BodyPosition();
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Ref<HealthControllerBase>& target : Targets::All()) {
        if (!target || !sight.IsCandidate(*target, *this)) {
            continue;
        }
        const engine::Vector3 at = target->transform()->position();
        // Squared distances order the same way as real ones (9 < 16 as 3 < 4) and spare the square
        // root. `position` is written just when a candidate is nearer, so it stays untouched when
        // the result is false.
        const float distance = (at - here).sqrMagnitude();
        if (distance < nearest) {
            nearest = distance;
            position = at;
        }
    }
    return nearest < std::numeric_limits<float>::infinity();
}

} // namespace kit
