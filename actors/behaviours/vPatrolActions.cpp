/*
 * Runs the soldier patrol variants through one shared dispatch, each update beginning with the
 * look-around of CheckFOVAction. Two variants override NextWaypoint to claim a combat point when
 * the waypoint changes and raise a flag; their updates then run WaitAtPoint in place of the patrol
 * until it sets the flag to -1. The others follow a companion, head for a fixed point, or hold an
 * ambush point without patrolling. The body has one current combat point, shared by the claim, the
 * wait and the look-around.
 */
#include "actors/behaviours/vPatrolActions.h"

namespace game {

namespace {

const std::string CheckFOVTimer = "CheckFOV";
// The timer store also carries flags. "WaitAmbushPoint" and "WaitCombatPoint" are above zero while
// a wait is on, and "AmbushInThePoint" is zero until its wait has ended; the "PAction" names are
// the clocks of those waits.
const std::string WaitAmbushTimer = "WaitAmbushPoint";
const std::string ActionCTimer = "PActionC";
const std::string WaitCombatTimer = "WaitCombatPoint";
const std::string ActionDTimer = "PActionD";
const std::string AmbushInPointTimer = "AmbushInThePoint";
const std::string ActionGTimer = "PActionG";

kit::AISpeed PointSpeed(const LevelCombatPointData& point) {
    // The stored number is cast unchecked, so it has to match a value of AISpeed.
    return static_cast<kit::AISpeed>(point.speed);
}

// The approach to a held point, then its wait: restarted while on the way, so it counts from the
// arrival; at its end the point is given up and the wait flag set to -1.
void WaitAtPoint(BehaviourContext& c, AICombatPointType type, const std::string& flag,
                 const std::string& clock, float min, float max, const engine::Vector3* facing) {
    LevelCombatPointData* point = c.body.combatPoint();
    // A point that is gone or of another kind ends the wait at once; otherwise the flag would stay
    // up and keep the body from its patrol.
    if (!c.body.HasCombatPoint(type) || point == nullptr) {
        c.body.ResetLastCombatPoint();
        c.timers().Set(flag, -1.0f);
        return;
    }
    if (!c.body.IsInCombatPoint(type)) {
        // Restarted on each update of the approach. With limits of 5 and 10, a body that walks for
        // 20 s still waits 5 to 10 s once it is there.
        c.timers().RestartRandom(clock, min, max, c.Now());
        c.kit.SetSpeed(PointSpeed(*point));
        if (facing != nullptr) {
            // The facing is measured from the point, not from the body, so it stays constant
            // during the approach.
            c.kit.StrafeMoveTo(point->position, *facing - point->position, kit::AISpeed::Running);
        } else {
            c.kit.StrafeMoveTo(point->position, kit::AISpeed::Walking);
        }
        return;
    }
    if (c.timers().RandomIntervalElapsed(clock, min, max, c.Now())) {
        c.body.ResetLastCombatPoint();
        c.timers().Set(flag, -1.0f);
    }
}

} // namespace

void vPatrolActionBase::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Shooter);
    if (!c) {
        return;
    }
    switch (type) {
    case kit::ExecutionType::Enter:
        OnEnterCombat(*c);
        break;
    case kit::ExecutionType::Exit:
        OnExitCombat(*c);
        break;
    case kit::ExecutionType::Update:
        OnUpdateCombat(*c);
        break;
    }
}

void vPatrolActionBase::CheckFOVAction(BehaviourContext& c) {
    // The look-around applies only to a body standing in its ambush or bunter point, not to one on
    // its way. The dereference of the point below relies on this test.
    if (!c.body.HasCombatPoint(AICombatPointType::None) ||
        !(c.body.IsInCombatPoint(AICombatPointType::AmbushPoint) ||
          c.body.IsInCombatPoint(AICombatPointType::BunterPoint))) {
        return;
    }
    const bool draw =
        c.timers().RandomIntervalElapsed(CheckFOVTimer, switchForwardMin, switchForwardMax, c.Now());
    LevelCombatPointData& point = *c.body.combatPoint();
    if (draw) {
        // A draw only picks the new state and turns the body; the posture is applied by the
        // following updates, which pass the return below.
        point.RandomCheckState();
        c.kit.TurnTo(point.tempV3);
        return;
    }
    if (point.postureType == AIPostureType::Standing && c.kit.IsCrouching()) {
        // The flag is set only when the posture really changes here, so it marks a change made by
        // this step.
        point.isTriggerStand = true;
        c.kit.SetCrouching(false);
    } else if (point.postureType == AIPostureType::Crouching && !c.kit.IsCrouching()) {
        point.isTriggerCrouch = true;
        c.kit.SetCrouching(true);
    }
    if (point.isTriggerCheck) {
        c.kit.TurnTo(point.tempV3);
    }
}

int32_t vPatrolActionBase::ReleaseCombatPoint(BehaviourContext& c) {
    const LevelCombatPointData* point = c.body.combatPoint();
    if (point == nullptr) {
        return -1;
    }
    // Copied before the release, so the point is not read afterwards. The result is -1 when no
    // point was held.
    const int32_t id = point->pointID;
    c.body.RelaseCombatPoint();
    return id;
}

// B

void vPatrolActionB::OnUpdateCombat(BehaviourContext& c) {
    CheckFOVAction(c);
    DoPatrolWaypoints(c);
}

void vPatrolActionB::OnExitCombat(BehaviourContext& c) {
    // A state left in the middle of a crouched stay does not pass through NextWaypoint, which
    // would otherwise stand the body up.
    if (const RuntimeWaypoint* target = c.body.targetWaypoint(); target != nullptr && target->triggerCrouch) {
        c.kit.SetCrouching(false);
    }
}

// C

void vPatrolActionC::OnUpdateCombat(BehaviourContext& c) {
    CheckFOVAction(c);
    if (c.timers().Get(WaitAmbushTimer) > 0.0f) {
        DoWaitAmbushPoints(c);
    } else {
        DoPatrolWaypoints(c);
    }
}

void vPatrolActionC::NextWaypoint(BehaviourContext& c) {
    // The base step runs first, as it reads the triggers of the waypoint being left and advances
    // the target.
    WaypointPatrol::NextWaypoint(c);
    const int32_t left = ReleaseCombatPoint(c);
    // The old point is released before a new one is requested. If none is found the flag stays as
    // it is and the patrol goes on; if one is found, the wait begins with the next update, because
    // this hook runs inside the current patrol step.
    if (c.body.GetCombatPoint(AICombatPointType::AmbushPoint, true, 20.0f, left) != nullptr) {
        c.timers().Set(WaitAmbushTimer, 1.0f);
    }
}

void vPatrolActionC::DoWaitAmbushPoints(BehaviourContext& c) {
    WaitAtPoint(c, AICombatPointType::AmbushPoint, WaitAmbushTimer, ActionCTimer, ambushTimeMin,
                ambushTimeMax, nullptr);
}

// D

void vPatrolActionD::OnUpdateCombat(BehaviourContext& c) {
    CheckFOVAction(c);
    if (c.timers().Get(WaitCombatTimer) > 0.0f) {
        DoWaitBunterPoints(c);
    } else {
        DoPatrolWaypoints(c);
    }
}

void vPatrolActionD::NextWaypoint(BehaviourContext& c) {
    WaypointPatrol::NextWaypoint(c);
    ReleaseCombatPoint(c);
    const RuntimeWaypoint* next = c.body.targetWaypoint();
    // With no next waypoint the body looks 5 m ahead: at the origin facing (0, 0, 1), that is (0,
    // 0, 5).
    const engine::Vector3 lookAt =
        next != nullptr ? next->position : c.Position() + c.kit.BodyForward().normalized() * 5.0f;
    LevelCombatPointData* point =
        c.body.GetCombatPoint(AICombatPointType::BunterPoint, lookAt, true, true, 15.0f, -1);
    if (point != nullptr) {
        // Kept in the point because the approach spans many updates; DoWaitBunterPoints reads it
        // back as the position to face.
        point->tempV3 = lookAt;
        c.timers().Set(WaitCombatTimer, 1.0f);
    }
}

void vPatrolActionD::DoWaitBunterPoints(BehaviourContext& c) {
    const LevelCombatPointData* point = c.body.combatPoint();
    // The zero vector is a mere placeholder: without a point, WaitAtPoint returns before it reads
    // the facing.
    const engine::Vector3 lookAt = point != nullptr ? point->tempV3 : engine::Vector3();
    WaitAtPoint(c, AICombatPointType::BunterPoint, WaitCombatTimer, ActionDTimer, watchTimeMin, watchTimeMax,
                &lookAt);
}

// E

void vPatrolActionE::OnUpdateCombat(BehaviourContext& c) {
    CheckFOVAction(c);
    // Asked on each update, so the waypoint patrol resumes as soon as the body has nobody to
    // follow.
    if (c.body.HasFollowTarget()) {
        c.body.FollowTarget();
    } else {
        DoPatrolWaypoints(c);
    }
}

void vPatrolActionE::EnterWaypoint(BehaviourContext& c) {
    // The visit is registered before the search, which therefore happens once per entry and not on
    // each update.
    WaypointPatrol::EnterWaypoint(c);
    c.body.FindFollowTarget();
}

// F

void vPatrolActionF::OnUpdateCombat(BehaviourContext& c) {
    CheckFOVAction(c);
    // The body's own start wins over a custom point when both are set; with neither, no movement
    // order is given here.
    if (c.body.selfStartingPoint()) {
        GoToStartPoint(c);
    } else if (c.body.customStartPoint()) {
        GoToCustomPoint(c);
    }
}

// G

void vPatrolActionG::OnUpdateCombat(BehaviourContext& c) {
    CheckFOVAction(c);
    // Once WaitAtPoint stores -1 this test fails, and nothing in this class puts the zero back, so
    // a completed wait is not repeated.
    if (c.timers().Get(AmbushInPointTimer) == 0.0f) {
        DoWaitAmbushPoints(c);
    }
}

void vPatrolActionG::DoWaitAmbushPoints(BehaviourContext& c) {
    // Claiming a point takes an update of its own, and while none is found the request is
    // repeated. Calling WaitAtPoint without a point would store -1 and end the ambush before it
    // began.
    if (!c.body.HasCombatPoint(AICombatPointType::AmbushPoint)) {
        c.body.GetCombatPoint(AICombatPointType::AmbushPoint, true, maxAbushDistance, -1);
        return;
    }
    WaitAtPoint(c, AICombatPointType::AmbushPoint, AmbushInPointTimer, ActionGTimer, ambushTimeMin,
                ambushTimeMax, nullptr);
}

} // namespace game
