/*
 * Moves a body through its patrol area one step per call: choose a target waypoint, walk to it,
 * register as its visitor, stay, sign off and go on. The object keeps no state of its own; the
 * target and the visits belong to the body, and the seconds stayed sit in the "Patrol" timer slot.
 * The steps call each other through virtual hooks, so an override of NextWaypoint runs both when a
 * waypoint is skipped and when a stay ends.
 */
#include "actors/behaviours/WaypointPatrol.h"

#include "platform/engine/core/Time.h"

#include <cmath>

namespace game {

const std::string WaypointPatrol::PatrolTimer = "Patrol";

void WaypointPatrol::DoPatrolWaypoints(BehaviourContext& c) {
    if (c.kit.IsDead()) {
        return;
    }
    RuntimeWaypointArea* area = c.body.waypointArea();
    if (area == nullptr || area->waypoints.empty()) {
        if (c.body.selfStartingPoint()) {
            GoToStartPoint(c);
        } else if (c.body.customStartPoint()) {
            GoToCustomPoint(c);
        } else {
            c.kit.Stop();
        }
        return;
    }
    RuntimeWaypoint* target = c.body.targetWaypoint();
    if (target == nullptr || !target->isValid) {
        // Only the target is chosen in this call; entering and walking wait for the next one.
        NextWaypoint(c);
        return;
    }
    const int32_t id = c.body.VisitorID();
    const float sd = c.kit.StoppingDistance();
    const float cw = c.body.ChangeWaypointDistance();
    const float d = engine::Vector3::Distance(c.Position(), target->position);
    // Entering reaches further out than skipping. With a stopping distance of 0.5, an area radius
    // of 1 and a change distance of 0.5, a free waypoint is entered below 2.0 but a full one is
    // skipped only below 1.5; between the two the body keeps walking. IsOnWay prevents a second
    // entry.
    if (d < sd + target->areaRadius + cw && target->CanEnter(id) && !target->IsOnWay(id)) {
        EnterWaypoint(c);
    } else if (d < sd + target->areaRadius && !(target->CanEnter(id) && target->isValid)) {
        NextWaypoint(c);
    }
    // Comes after the entry so that a waypoint entered just now can begin its stay in the same
    // call. True must end the call, or GoToWaypoint would override the stop or turn of the stay.
    if (TryStay(c)) {
        return;
    }
    // Read from the body again, because the hooks above may have changed the target.
    if (c.body.targetWaypoint() != nullptr) {
        GoToWaypoint(c);
    }
}

bool WaypointPatrol::TryStay(BehaviourContext& c) {
    RuntimeWaypoint* target = c.body.targetWaypoint();
    if (target == nullptr) {
        return false;
    }
    const float sd = c.kit.StoppingDistance();
    const float cw = c.body.ChangeWaypointDistance();
    const float d = engine::Vector3::Distance(c.Position(), target->position);
    // This limit leaves out the stopping distance: with the numbers above, a visitor entered at
    // 1.9 still walks until it is within 1.5.
    if (!target->IsOnWay(c.body.VisitorID()) || d > target->areaRadius + cw) {
        return false;
    }
    // Still walking in; a body whose path was dropped (by a stop in combat) stands where it is,
    // and its remaining distance is infinite: it has come in.
    const float remaining = c.kit.RemainingDistance();
    if (std::isfinite(remaining) && remaining > sd + cw && !c.kit.IsArrived()) {
        return true;
    }
    const float t = c.timers().Get(PatrolTimer);
    // The slot holds seconds already stayed, not a deadline. A stay time of 0 leaves at once, and
    // so does a waypoint that turns invalid during the stay.
    if (t < target->timeToStay && target->isValid) {
        StayAtWaypoint(c, t);
    } else {
        ExitWaypoint(c);
    }
    return true;
}

void WaypointPatrol::EnterWaypoint(BehaviourContext& c) {
    c.body.targetWaypoint()->Enter(c.body.VisitorID());
}

void WaypointPatrol::ExitWaypoint(BehaviourContext& c) {
    // Sign off before NextWaypoint, while the body's target is still the waypoint being left.
    c.body.targetWaypoint()->Exit(c.body.VisitorID());
    c.body.ClearVisitedWaypoints();
    NextWaypoint(c);
    c.kit.Stop();
    // Without the reset, the next stay would begin with these seconds: after a stay of 3 s, a 2 s
    // waypoint would be left at once.
    c.timers().Set(PatrolTimer, 0.0f);
}

void WaypointPatrol::NextWaypoint(BehaviourContext& c) {
    // The flags belong to the waypoint being left, so they are read before the body advances.
    // Standing up here ends the crouch that StayAtWaypoint began.
    if (const RuntimeWaypoint* target = c.body.targetWaypoint()) {
        if (target->triggerCrouch) {
            c.kit.SetCrouching(false);
        }
        if (target->triggerJump) {
            c.body.OpenJumpTrigger();
        }
        if (target->triggerRoll) {
            c.body.OpenRollTrigger();
        }
    }
    c.body.NextWaypoint();
}

void WaypointPatrol::GoToWaypoint(BehaviourContext& c) {
    c.kit.SetSpeed(kit::AISpeed::Running);
    c.kit.StrafeMoveTo(c.body.targetWaypoint()->position, c.kit.DesiredVelocity(), kit::AISpeed::Running);
}

void WaypointPatrol::StayAtWaypoint(BehaviourContext& c, float t) {
    const RuntimeWaypoint* target = c.body.targetWaypoint();
    if (target->triggerCrouch) {
        c.kit.SetCrouching(true);
    }
    if (target->rotateTo) {
        c.kit.TurnTo(target->forwardDir);
    } else {
        c.kit.Stop();
    }
    c.timers().Set(PatrolTimer, t + engine::Time::deltaTime());
}

void WaypointPatrol::GoToStartPoint(BehaviourContext& c) {
    c.kit.SetSpeed(kit::AISpeed::Running);
    c.kit.StrafeMoveTo(c.body.startPosition(), c.kit.DesiredVelocity(), kit::AISpeed::Running);
}

void WaypointPatrol::GoToCustomPoint(BehaviourContext& c) {
    c.kit.SetSpeed(kit::AISpeed::Running);
    c.kit.StrafeMoveTo(c.body.customStartPosition(), c.kit.DesiredVelocity(), kit::AISpeed::Running);
}

} // namespace game
