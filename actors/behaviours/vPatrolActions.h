#pragma once

#include "actors/behaviours/WaypointPatrol.h"
#include "platform/kit/behaviour/StateAction.h"

namespace game {

// The patrol actions a soldier runs while it has no target. Mask 7: enter, update and exit all
// reach the action; only soldiers are moved. Every update starts with the look-around at a
// held combat point (CheckFOVAction).
class vPatrolActionBase : public kit::StateAction, public WaypointPatrol {
public:
    float switchForwardMin = 1.0f; // seconds between look-around draws at a combat point
    float switchForwardMax = 2.0f;

    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) final;

    virtual void OnEnterCombat(BehaviourContext& c) { (void)c; }
    virtual void OnExitCombat(BehaviourContext& c) { (void)c; }
    virtual void OnUpdateCombat(BehaviourContext& c) { CheckFOVAction(c); }
    // At a held ambush or bunker point: every 1 to 2 s a fresh look-around draw and a turn to
    // it; between draws the point's posture is held and a due turn kept.
    virtual void CheckFOVAction(BehaviourContext& c);

protected:
    // Releases a held point of any type; its id, or -1 when none was held.
    static int32_t ReleaseCombatPoint(BehaviourContext& c);
};

// A: stand still.
class vPatrolActionA : public vPatrolActionBase {
public:
    void OnEnterCombat(BehaviourContext& c) override { c.kit.Stop(); }
};

// B: walk the patrol area.
class vPatrolActionB : public vPatrolActionBase {
public:
    void OnEnterCombat(BehaviourContext& c) override { DoPatrolWaypoints(c); }
    void OnUpdateCombat(BehaviourContext& c) override;
    void OnExitCombat(BehaviourContext& c) override;
};

// C: patrol, and at each new waypoint wait 4 to 8 s at a free ambush point within 20 m (never
// the one just left). Timer "WaitAmbushPoint": 0 patrolling, 1 at or on the way to a point,
// -1 back to patrolling.
class vPatrolActionC : public vPatrolActionBase {
public:
    float ambushTimeMin = 4.0f;
    float ambushTimeMax = 8.0f;

    void OnUpdateCombat(BehaviourContext& c) override;
    void OnExitCombat(BehaviourContext& c) override { ReleaseCombatPoint(c); }
    void NextWaypoint(BehaviourContext& c) override;
    void DoWaitAmbushPoints(BehaviourContext& c);
};

// D: patrol, and at each new waypoint watch 1.5 to 3.5 s from a bunker point within 15 m that
// sees the waypoint (or the point 5 m ahead). Timer "WaitCombatPoint" as C's.
class vPatrolActionD : public vPatrolActionBase {
public:
    float watchTimeMin = 1.5f;
    float watchTimeMax = 3.5f;

    void OnUpdateCombat(BehaviourContext& c) override;
    void OnExitCombat(BehaviourContext& c) override { ReleaseCombatPoint(c); }
    void NextWaypoint(BehaviourContext& c) override;
    void DoWaitBunterPoints(BehaviourContext& c);
};

// E: follow a team mate; without one, patrol and look for one at every waypoint reached.
class vPatrolActionE : public vPatrolActionBase {
public:
    void OnEnterCombat(BehaviourContext& c) override { c.body.InitFollowTarget(); }
    void OnUpdateCombat(BehaviourContext& c) override;
    void EnterWaypoint(BehaviourContext& c) override;
};

// F: go to the special point (home).
class vPatrolActionF : public vPatrolActionBase {
public:
    void OnUpdateCombat(BehaviourContext& c) override;
};

// G: one wait of 4 to 8 s at a random ambush point within `maxAbushDistance` per life of the
// body's timers ("AmbushInThePoint" -1 once done), then stay there.
class vPatrolActionG : public vPatrolActionBase {
public:
    float ambushTimeMin = 4.0f;
    float ambushTimeMax = 8.0f;
    float maxAbushDistance = 15.0f;

    void OnUpdateCombat(BehaviourContext& c) override;
    void OnExitCombat(BehaviourContext& c) override { ReleaseCombatPoint(c); }
    void DoWaitAmbushPoints(BehaviourContext& c);
};

} // namespace game
