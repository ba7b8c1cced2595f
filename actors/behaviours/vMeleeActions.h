#pragma once

#include "actors/behaviours/BehaviourContext.h"
#include "actors/behaviours/WaypointPatrol.h"
#include "platform/kit/behaviour/StateAction.h"

namespace game {

// A melee body's fight ("vMeleeChaseAttack"): on state enter it goes into combat with its first
// attack wait, on update it runs at its target until within `strikeDistance`, then stands,
// faces it and strikes whenever its attack wait allows; on exit it leaves combat. Without a
// target it stands.
class vMeleeChaseAttack : public kit::StateAction {
public:
    float strikeDistance = 1.3f; // metres from the target at which it stops and strikes
    kit::AISpeed speed = kit::AISpeed::Running;
    bool strongAttack = false;

    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;

private:
    void Chase(BehaviourContext& c) const;
};

// The patrol of a body without a gun ("vMeleePatrol"): it walks its patrol area's waypoints as
// a soldier does; without an area it heads for its custom point when it has one (a chaser's is
// the player), else wanders to random points within `wanderRadius` of its home, waiting
// `waitTime` seconds at each.
class vMeleePatrol : public kit::StateAction, private WaypointPatrol {
public:
    float wanderRadius = 8.0f; // metres
    float waitTime = 2.0f;     // seconds at each wander point
    kit::AISpeed speed = kit::AISpeed::Walking;

    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;

private:
    void Wander(BehaviourContext& c) const;
};

// A hunter's roam ("vMeleeHunt", the zombies of the zombie mode): it runs for the nearest living
// character it would fight, seen or not, re-aiming every `replanInterval` seconds; with none
// left it stands.
class vMeleeHunt : public kit::StateAction {
public:
    float replanInterval = 1.0f; // seconds
    kit::AISpeed speed = kit::AISpeed::Running;

    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;
};

} // namespace game
