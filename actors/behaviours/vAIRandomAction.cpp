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
    TriggerReset(c);
    c.body.SetCurrentAction(nullptr);
}

void vAIRandomAction::TriggerReset(BehaviourContext& c) {
    if (AIRandomActionData* current = c.body.currentAction();
        current != nullptr && current->isTriggerCrouch) {
        c.kit.SetCrouching(false);
        current->isTriggerCrouch = false;
    }
    std::vector<int32_t> indices(actions.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        indices[i] = static_cast<int32_t>(i);
    }
    const std::optional<int32_t> pick = WeightedPick(indices, weights);
    if (!pick) {
        c.body.SetCurrentAction(nullptr);
        return;
    }
    // A copy of the authored record: its run-time flag starts clear and the graph's stays so.
    const AIRandomActionData record = actions[static_cast<size_t>(*pick)];
    c.body.SetCurrentAction(&record);
    if (record.type == AIRandomActionType::Jump) {
        c.timers().Restart(JumpTimer, record.tirggerInterval, c.Now());
    }
}

void vAIRandomAction::TriggerCrouch(BehaviourContext& c) {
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
        c.body.CheckStrafeJumpTo(position + (c.body.Destination() - position).normalized() * jumpMaxDistance,
                                 c.kit.TargetPosition() - position);
    } else {
        c.body.CheckJumpTo(position + c.kit.BodyForward().normalized() * jumpMaxDistance);
    }
}

} // namespace game
