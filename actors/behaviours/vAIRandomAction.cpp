/*
 * Plays one randomly drawn record per body until its duration ends, then draws the next. Entering,
 * expiry and leaving all pass through TriggerReset, which first undoes a crouch made by the old
 * record and then draws. The current record is held by the body and the clocks by its timers,
 * while this object holds just the authored lists and the jump distance.
 */
#include "actors/behaviours/vAIRandomAction.h"

#include "actors/behaviours/vRouteActions.h"

namespace game {

namespace {

const std::string RandomActionTimer = "RandomAction";
const std::string JumpTimer = "TriggerActionJump";

} // namespace

void vAIRandomAction::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Combat);
    if (!c) {
        return;
    }
    switch (type) {
    case kit::ExecutionType::Enter:
        EnterState(*c);
        break;
    case kit::ExecutionType::Update:
        UpdateState(*c);
        break;
    case kit::ExecutionType::Exit:
        ExitState(*c);
        break;
    }
}

void vAIRandomAction::UpdateState(BehaviourContext& c) {
    AIRandomActionData* current = c.body.currentAction();
    // The null test comes first, so the duration is read only from an existing record. With no
    // record, each update tries a new draw; a record drawn here first acts on the next update.
    if (current == nullptr || c.timers().IntervalElapsed(RandomActionTimer, current->duration, c.Now())) {
        TriggerReset(c);
        return;
    }
    switch (current->type) {
    case AIRandomActionType::Jump:
        TriggerJump(c);
        break;
    case AIRandomActionType::Crouch:
        TriggerCrouch(c);
        break;
    case AIRandomActionType::None:
        break;
    }
}

void vAIRandomAction::ExitState(BehaviourContext& c) {
    // The reset needs the current record to know whether to stand the body up, so it runs before
    // the record is cleared. The record it draws is dropped by the next line.
    TriggerReset(c);
    c.body.SetCurrentAction(nullptr);
}

void vAIRandomAction::TriggerReset(BehaviourContext& c) {
    if (AIRandomActionData* current = c.body.currentAction();
        current != nullptr && current->isTriggerCrouch) {
        // Reached only if this action made the body crouch; a crouch begun elsewhere is left
        // alone. It must precede the draw, which replaces the record carrying the flag.
        c.kit.SetCrouching(false);
        current->isTriggerCrouch = false;
    }
    // Empty lists (or a draw past the records) leave no current action.
    const std::optional<size_t> pick = actions.empty() ? std::nullopt : WeightedIndex(weights);
    // The lists may differ in length: with two actions and three weights, a pick of 2 means no
    // record.
    if (!pick || *pick >= actions.size()) {
        c.body.SetCurrentAction(nullptr);
        return;
    }
    // A copy of the authored record: its run-time flag starts clear and the graph's stays so.
    const AIRandomActionData record = actions[*pick];
    c.body.SetCurrentAction(&record);
    if (record.type == AIRandomActionType::Jump) {
        c.timers().Restart(JumpTimer, record.tirggerInterval, c.Now());
    }
}

void vAIRandomAction::TriggerCrouch(BehaviourContext& c) {
    // Tested before crouching, since afterwards the body's earlier posture could no longer be
    // told.
    if (!c.kit.IsCrouching()) {
        c.body.currentAction()->isTriggerCrouch = true;
    }
    c.kit.SetCrouching(true);
}

void vAIRandomAction::TriggerJump(BehaviourContext& c) {
    const AIRandomActionData& current = *c.body.currentAction();
    if (!c.timers().IntervalElapsed(JumpTimer, current.tirggerInterval, c.Now()) || c.body.IsJumping() ||
        !c.body.IsMoving()) {
        return;
    }
    const engine::Vector3 position = c.Position();
    if (c.body.InCombat() && c.kit.HasTarget()) {
        // The landing point lies on the way to the destination: from (0, 0, 0) towards (10, 0, 0)
        // with a distance of 3 it is (3, 0, 0). The second argument is the direction to the
        // target.
        c.body.CheckStrafeJumpTo(position + (c.body.Destination() - position).normalized() * jumpMaxDistance,
                                 c.kit.TargetPosition() - position);
    } else {
        c.body.CheckJumpTo(position + c.kit.BodyForward().normalized() * jumpMaxDistance);
    }
}

} // namespace game
