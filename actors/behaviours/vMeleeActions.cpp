/*
 * Gives melee bodies their movement and attack orders for fighting, patrolling and hunting. Each
 * action builds a fresh context per event and keeps its timing in the body's timers, so the action
 * objects hold settings only. The patrol borrows the waypoint steps of its private base and adds
 * wandering for bodies that have no area or custom point.
 */
#include "actors/behaviours/vMeleeActions.h"

#include "platform/engine/math/Random.h"

namespace game {

namespace {

const std::string WanderTimer = "MeleeWander";
const std::string HuntTimer = "MeleeHunt";

} // namespace

void vMeleeChaseAttack::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Melee);
    if (!c) {
        return;
    }
    switch (type) {
    case kit::ExecutionType::Enter:
        c->body.SetInCombatState(true);
        c->body.InitAttackTime();
        break;
    case kit::ExecutionType::Exit:
        c->body.SetInCombatState(false);
        break;
    case kit::ExecutionType::Update:
        Chase(*c);
        break;
    }
}

void vMeleeChaseAttack::Chase(BehaviourContext& c) const {
    if (c.kit.IsDead() || !c.kit.HasTarget()) {
        c.kit.Stop();
        return;
    }
    const engine::Vector3 target = c.kit.TargetPosition();
    // At exactly the strike distance the body stands. There is no margin: with 1.3, a target
    // stepping back to 1.4 sets it running again on the next update.
    if (c.kit.TargetDistance() > strikeDistance) {
        c.kit.SetSpeed(speed);
        c.kit.MoveTo(target);
        return;
    }
    c.kit.Stop();
    // Turning is repeated on each update within reach, so the body keeps facing its target between
    // strikes.
    c.kit.TurnTo(target - c.Position());
    if (c.body.CanAttack()) {
        c.body.Attack(strongAttack, 0, false);
    }
}

void vMeleePatrol::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Melee);
    if (!c || type != kit::ExecutionType::Update || c->kit.IsDead()) {
        return;
    }
    const RuntimeWaypointArea* area = c->body.waypointArea();
    // The area is tested here first, so the home and stop branches of DoPatrolWaypoints are not
    // reached from this action.
    if (area != nullptr && !area->waypoints.empty()) {
        c->kit.SetSpeed(speed);
        DoPatrolWaypoints(*c);
    } else if (c->body.customStartPoint()) {
        c->kit.SetSpeed(speed);
        GoToCustomPoint(*c);
    } else {
        Wander(*c);
    }
}

// One deadline drives the wander: set for the walk when a point is drawn, cut to the wait once
// the body stands there; when it passes, the next point is drawn (a point it cannot reach is
// given up at the end of the walk time).
void vMeleePatrol::Wander(BehaviourContext& c) const {
    constexpr float WalkLimit = 15.0f; // seconds to reach a wander point
    kit::TimerStore& timers = c.timers();
    const float now = c.Now();
    // The distance test also counts a body as arrived when the path does not report it.
    const bool arrived = c.kit.IsArrived() || engine::Vector3::Distance(c.Position(), c.body.Destination()) <=
                                                  c.kit.StoppingDistance();
    if (arrived) {
        c.kit.Stop();
        // The deadline is only ever shortened. A point drawn at 100 s sets 115; arrival at 104
        // with a wait of 2 cuts it to 106, and at 105 the test against 107 fails, so the wait is
        // not extended.
        if (timers.Get(WanderTimer) > now + waitTime) {
            timers.Set(WanderTimer, now + waitTime);
        }
    }
    if (now < timers.Get(WanderTimer)) {
        return;
    }
    // The flat offset maps to x and z, and the height stays that of home. A draw of (0.5, -0.25)
    // with a radius of 8 gives 4 m along x and -2 m along z.
    const engine::Vector2 offset = engine::Random::insideUnitCircle() * wanderRadius;
    const engine::Vector3 home = c.body.startPosition();
    c.kit.SetSpeed(speed);
    c.kit.MoveTo({home.x + offset.x, home.y, home.z + offset.y});
    timers.Set(WanderTimer, now + WalkLimit);
}

void vMeleeHunt::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Melee);
    if (!c || type != kit::ExecutionType::Update || c->kit.IsDead()) {
        return;
    }
    // The clock is asked before the search, so between searches the body follows its last order,
    // which may aim at where the prey was up to one interval ago.
    if (!c->timers().IntervalElapsed(HuntTimer, replanInterval, c->Now())) {
        return;
    }
    engine::Vector3 prey;
    if (!c->kit.NearestCandidate(prey)) {
        c->kit.Stop();
        return;
    }
    c->kit.SetSpeed(speed);
    c->kit.MoveTo(prey);
}

} // namespace game
