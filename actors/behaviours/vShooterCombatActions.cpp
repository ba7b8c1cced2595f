/*
 * Runs a soldier's fight as a small state machine over the movement state stored in the body.
 * DoAction passes enter, exit and update to the combat hooks; an update with a target chooses
 * reload or combat movement, runs the switch step when that choice changes, then the handler, and
 * last tries a shot. Variants that use combat points claim them in the switch step and move to
 * them in the handler. Strafe side, claimed point and movement state are read from the body and
 * timers from the context, so the action objects hold only settings.
 */
#include "actors/behaviours/vShooterCombatActions.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"

namespace game {

namespace {

const std::string ActionBTimer = "CActionB";
const std::string ActionETimer = "CActionE";

// The tests run in this order, so sight is asked about only for a target that exists and is not
// dead.
bool TargetLost(BehaviourContext& c) {
    return !c.kit.HasTarget() || c.body.IsTargetDead() || !c.kit.CanSeeTarget();
}

} // namespace

void vShooterCombatActionBase::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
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

void vShooterCombatActionBase::OnEnterCombat(BehaviourContext& c) {
    c.body.InitAttackTime();
    // Starting from Idle makes the first update with a target see a change, so its switch step
    // runs and claims a point where the variant wants one.
    c.body.SetCombatMovementState(kit::CombatMovement::Idle);
    if (c.body.HasCombatPoint(AICombatPointType::None)) {
        c.body.RelaseCombatPoint();
    }
}

void vShooterCombatActionBase::OnExitCombat(BehaviourContext& c) {
    // A fight left while the target is still alive and in sight keeps its attack timing; only a
    // lost target resets it.
    if (TargetLost(c)) {
        c.body.ResetAttackTime();
    }
    c.body.SetCombatMovementState(kit::CombatMovement::Idle);
    SwitchToIdleMovement(c);
    c.body.SetInCombatState(false);
}

void vShooterCombatActionBase::OnUpdateCombat(BehaviourContext& c) {
    if (!c.kit.HasTarget()) {
        return;
    }
    if (c.body.Reloading() && !c.body.IsInCombatPoint(AICombatPointType::None)) {
        if (c.body.CombatMovementState() != kit::CombatMovement::Reload) {
            // The state is stored before the switch step, so the step runs once per change while
            // the handler below runs on every update.
            c.body.SetCombatMovementState(kit::CombatMovement::Reload);
            SwitchToReloadMovement(c);
        }
        HandleReloadMovement(c);
    } else {
        if (c.body.CombatMovementState() != kit::CombatMovement::Combat) {
            c.body.SetCombatMovementState(kit::CombatMovement::Combat);
            SwitchToCombatMovement(c);
        }
        HandleCombatMovement(c);
    }
    HandleShotAttack(c);
}

void vShooterCombatActionBase::HandleShotAttack(BehaviourContext& c) {
    c.body.AimTo(1.0f);
    if (c.body.CanAttack()) {
        c.body.Attack(false, -1, false);
    }
}

void vShooterCombatActionBase::SwitchToReloadMovement(BehaviourContext& c) {
    ReleaseHeldPoint(c);
    if (c.kit.HasTarget()) {
        c.body.GetCombatPoint(AICombatPointType::AmbushPoint, c.kit.TargetPosition(), false, true, 25.0f, -1);
    }
}

// When the switch step found no free point, no move order is given here.
void vShooterCombatActionBase::HandleReloadMovement(BehaviourContext& c) {
    if (const LevelCombatPointData* point = c.body.combatPoint()) {
        RunToPoint(c, *point);
    }
}

void vShooterCombatActionBase::HandleCombatMovement(BehaviourContext& c) {
    c.kit.SetSpeed(kit::AISpeed::Walking);
    const engine::Vector3 dir = TargetDirection(c);
    // A step of 0 makes the goal the body's own position, so it holds its place and still faces
    // the target.
    c.kit.StrafeMoveTo(c.Position() + dir * DistanceStep(c), dir, kit::AISpeed::Running);
}

void vShooterCombatActionBase::ReleaseHeldPoint(BehaviourContext& c) {
    if (c.body.combatPoint() != nullptr) {
        c.body.RelaseCombatPoint();
    }
}

// The step is one unit longer than the stopping distance, so the goal never lies within the radius
// where the body already counts as arrived. With combat range 20, minimum distance 5 and stopping
// distance 1, a target at 18 gives 2 (beyond 16), one at 10 gives 0 and one at 4 gives -2. The far
// test comes first and wins if both would hold.
float vShooterCombatActionBase::DistanceStep(BehaviourContext& c) {
    const float distance = c.kit.TargetDistance();
    const float step = c.kit.StoppingDistance() + 1.0f;
    if (distance > 0.8f * c.body.CombatRange()) {
        return step;
    }
    if (distance < c.body.MinTargetDistance()) {
        return -step;
    }
    return 0.0f;
}

engine::Vector3 vShooterCombatActionBase::TargetDirection(BehaviourContext& c) {
    return (c.kit.TargetPosition() - c.Position()).normalized();
}

void vShooterCombatActionBase::RunToPoint(BehaviourContext& c, const LevelCombatPointData& point) {
    // The speed comes from the point's own data, while the facing stays on the target.
    c.kit.SetSpeed(static_cast<kit::AISpeed>(point.speed));
    c.kit.StrafeMoveTo(point.position, c.kit.TargetPosition() - c.Position(), kit::AISpeed::Running);
}

// B

void vShooterCombatActionB::SwitchToCombatMovement(BehaviourContext& c) {
    vShooterCombatActionBase::SwitchToCombatMovement(c);
    // A full interval must pass before the first draw; until then the body strafes to the side it
    // already had stored.
    c.timers().RestartRandom(ActionBTimer, switchTimeMin, switchTimeMax, c.Now());
}

// With alwaysStrafe, 0 to 50 gives left (-1) and 51 to 99 right (1). Without it, 0 to 30 gives
// left, 31 to 69 no sideways step and 70 to 99 right.
int32_t vShooterCombatActionB::StrafeSideOf(int32_t r) const {
    if (alwaysStrafe) {
        return r < 51 ? -1 : 1;
    }
    if (r <= 30) {
        return -1;
    }
    return r <= 69 ? 0 : 1;
}

void vShooterCombatActionB::HandleCombatMovement(BehaviourContext& c) {
    if (c.timers().RandomIntervalElapsed(ActionBTimer, switchTimeMin, switchTimeMax, c.Now())) {
        c.body.SetStrafeSide(StrafeSideOf(engine::Random::Range(0, 100)));
    }
    const float step = DistanceStep(c);
    c.kit.SetSpeed(kit::AISpeed::Walking);
    const engine::Vector3 dir = TargetDirection(c);
    // With stopping distance 1 and side -1 this is -2, so a closing step of 2 puts the goal two
    // units ahead and two to the left.
    const float sideways = (c.kit.StoppingDistance() + 1.0f) * static_cast<float>(c.body.StrafeSide());
    c.kit.StrafeMoveTo(c.Position() + dir * step + c.body.BodyRight() * sideways, dir, kit::AISpeed::Running);
}

// C

void vShooterCombatActionC::SwitchToCombatMovement(BehaviourContext& c) {
    vShooterCombatActionBase::SwitchToCombatMovement(c);
    if (c.kit.HasTarget()) {
        c.body.GetCombatPoint(AICombatPointType::BunterPoint, c.kit.TargetPosition(), true, true, 20.0f, -1);
    }
}

// Distance keeping takes over once the body stands in the point, and also when no point was free.
// The held-point test must precede the dereference of combatPoint().
void vShooterCombatActionC::HandleCombatMovement(BehaviourContext& c) {
    if (c.body.HasCombatPoint(AICombatPointType::BunterPoint) &&
        !c.body.IsInCombatPoint(AICombatPointType::BunterPoint) && c.kit.HasTarget()) {
        RunToPoint(c, *c.body.combatPoint());
        return;
    }
    vShooterCombatActionBase::HandleCombatMovement(c);
}

// D

void vShooterCombatActionD::SwitchToCombatMovement(BehaviourContext& c) {
    vShooterCombatActionBase::SwitchToCombatMovement(c);
    if (c.kit.HasTarget()) {
        c.body.GetCombatPoint(AICombatPointType::AmbushPoint, c.kit.TargetPosition(), false, false, 25.0f,
                              -1);
    }
}

void vShooterCombatActionD::HandleCombatMovement(BehaviourContext& c) {
    if (!c.body.HasCombatPoint(AICombatPointType::AmbushPoint)) {
        vShooterCombatActionBase::HandleCombatMovement(c);
        return;
    }
    if (c.body.IsInCombatPoint(AICombatPointType::AmbushPoint)) {
        // Without a target the next updates return early in OnUpdateCombat, so the body stays put
        // until it gets a target again.
        c.kit.RemoveCurrentTarget();
        c.kit.Stop();
        return;
    }
    const LevelCombatPointData& point = *c.body.combatPoint();
    // MoveTo takes no facing direction, so unlike RunToPoint the body does not keep its front to
    // the target on the way.
    c.kit.SetSpeed(static_cast<kit::AISpeed>(point.speed));
    c.kit.MoveTo(point.position);
}

// E and F

void vShooterCombatActionE::SwitchToNextPoint(BehaviourContext& c) {
    // The id is read before the release and handed to the claim, so the same point is not chosen
    // again; -1 excludes none.
    int32_t left = -1;
    if (const LevelCombatPointData* point = c.body.combatPoint()) {
        left = point->pointID;
        c.body.RelaseCombatPoint();
    }
    if (c.kit.HasTarget()) {
        c.body.GetCombatPoint(AICombatPointType::BunterPoint, c.kit.TargetPosition(), true, true, 20.0f,
                              left);
    }
}

void vShooterCombatActionE::SwitchToCombatMovement(BehaviourContext& c) {
    vShooterCombatActionBase::SwitchToCombatMovement(c);
    // The base step has already released any held point, so this first claim excludes none.
    SwitchToNextPoint(c);
}

void vShooterCombatActionE::HandleCombatMovement(BehaviourContext& c) {
    // After a claim that found nothing, the body keeps its distance; the next claim comes with the
    // next switch to combat movement.
    if (!c.body.HasCombatPoint(AICombatPointType::BunterPoint) || !c.kit.HasTarget()) {
        vShooterCombatActionBase::HandleCombatMovement(c);
        return;
    }
    if (c.body.IsInCombatPoint(AICombatPointType::BunterPoint)) {
        if (!holdsPoints ||
            c.timers().RandomIntervalElapsed(ActionETimer, randomTimeMin, randomTimeMax, c.Now())) {
            SwitchToNextPoint(c);
        }
        return;
    }
    if (holdsPoints) {
        // Restarted on every update of the run, so the hold time counts from arrival: a drawn 3 s
        // reached at second 10 ends at about second 13.
        c.timers().RestartRandom(ActionETimer, randomTimeMin, randomTimeMax, c.Now());
    }
    RunToPoint(c, *c.body.combatPoint());
}

// G

void vShooterCombatActionG::OnUpdateCombat(BehaviourContext& c) {
    vShooterCombatActionBase::OnUpdateCombat(c);
    // The patrol step runs after the fight step, so its move order comes last; it also runs
    // without a target, when the base update does nothing.
    DoPatrolWaypoints(c);
}

void vShooterCombatActionG::OnExitCombat(BehaviourContext& c) {
    vShooterCombatActionBase::OnExitCombat(c);
    if (const RuntimeWaypoint* target = c.body.targetWaypoint(); target != nullptr && target->triggerCrouch) {
        c.kit.SetCrouching(false);
    }
}

// On false, the three overrides below fall back to the plain patrol movement.
bool vShooterCombatActionG::RunFacingTarget(BehaviourContext& c, const engine::Vector3& point) {
    if (!c.kit.HasTarget()) {
        return false;
    }
    c.kit.SetSpeed(kit::AISpeed::Running);
    c.kit.StrafeMoveTo(point, c.kit.TargetPosition() - c.Position(), kit::AISpeed::Running);
    return true;
}

void vShooterCombatActionG::GoToWaypoint(BehaviourContext& c) {
    // Needs a target waypoint to be set, as its position is read directly.
    if (!RunFacingTarget(c, c.body.targetWaypoint()->position)) {
        WaypointPatrol::GoToWaypoint(c);
    }
}

void vShooterCombatActionG::GoToStartPoint(BehaviourContext& c) {
    if (!RunFacingTarget(c, c.body.startPosition())) {
        WaypointPatrol::GoToStartPoint(c);
    }
}

void vShooterCombatActionG::GoToCustomPoint(BehaviourContext& c) {
    if (!RunFacingTarget(c, c.body.customStartPosition())) {
        WaypointPatrol::GoToCustomPoint(c);
    }
}

void vShooterCombatActionG::StayAtWaypoint(BehaviourContext& c, float t) {
    if (!c.kit.HasTarget()) {
        WaypointPatrol::StayAtWaypoint(c, t);
        return;
    }
    // In a fight only the waiting time advances, and the patrol's own stay handling is skipped: t
    // 0.50 with a frame of 0.02 stores 0.52.
    c.timers().Set(PatrolTimer, t + engine::Time::deltaTime());
}

// defend

void vShooterDefendCombat::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Combat);
    if (!c) {
        return;
    }
    switch (type) {
    case kit::ExecutionType::Enter:
        c->body.InitAttackTime();
        c->body.SetInCombatState(true);
        break;
    case kit::ExecutionType::Exit:
        if (TargetLost(*c)) {
            c->body.ResetAttackTime();
        }
        c->body.SetInCombatState(false);
        break;
    case kit::ExecutionType::Update:
        if (c->kit.HasTarget()) {
            HandleShotAttack(*c);
        }
        break;
    }
}

void vShooterDefendCombat::HandleShotAttack(BehaviourContext& c) {
    c.body.AimTo(1.0f);
    if (c.body.CanAttack()) {
        // The body turns only when a shot is due, and before the shot is fired.
        c.kit.TurnTo(c.kit.TargetPosition() - c.Position());
        c.body.Attack(false, -1, false);
    }
}

} // namespace game
