#pragma once

#include "actors/behaviours/BehaviourContext.h"

namespace game {

// Walking a body's patrol area: head for the target waypoint, enter it when near and free, stay
// its time (timer "Patrol"), leave it for the next one; a full or invalid waypoint that is
// reached is skipped. Without an area the body goes home (its start or custom point) or stands.
// The patrol actions and the combat action that keeps the patrol path share it; each step is a
// hook they may change.
class WaypointPatrol {
public:
    virtual ~WaypointPatrol() = default;

    virtual void DoPatrolWaypoints(BehaviourContext& c);
    virtual void EnterWaypoint(BehaviourContext& c);
    virtual void ExitWaypoint(BehaviourContext& c);
    virtual void NextWaypoint(BehaviourContext& c);
    virtual void GoToWaypoint(BehaviourContext& c);
    // `t`: seconds stayed so far.
    virtual void StayAtWaypoint(BehaviourContext& c, float t);
    virtual void GoToStartPoint(BehaviourContext& c);
    virtual void GoToCustomPoint(BehaviourContext& c);

    static const std::string PatrolTimer;

private:
    // The staying step; false when the body is not staying on its target.
    bool TryStay(BehaviourContext& c);
};

} // namespace game
