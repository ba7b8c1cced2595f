/*
 * Runs a behaviour graph on one body, a step per update, with the graph shared and the position in
 * it kept here. UpdateGraph lends the body to actions and decisions for the length of the call,
 * runs a pending enter, then the update actions, and lets Evaluate pick the state that ChangeState
 * switches to. Setting or resetting a graph only marks the enter as pending, because no body is at
 * hand then.
 */
#include "platform/kit/behaviour/FSMBehaviourController.h"

#include <stdexcept>

#include "platform/kit/controller/AIControllerBase.h"

namespace kit {

void FSMBehaviourController::SetGraph(std::shared_ptr<const BehaviourGraph> value) {
    current = std::move(value);
    ResetFSM();
}

void FSMBehaviourController::ResetFSM() {
    stateIndex = current ? current->entryState() : BehaviourGraph::NoState;
    enterPending = static_cast<bool>(current);
}

const BehaviourGraph::State* FSMBehaviourController::currentState() const {
    if (!current || stateIndex < 0) {
        return nullptr;
    }
    return &current->states()[static_cast<size_t>(stateIndex)];
}

AIBodyInterface& FSMBehaviourController::aiController() const {
    if (body == nullptr) {
        throw std::logic_error("a behaviour asked for its body outside the runner's update");
    }
    return *body;
}

void FSMBehaviourController::RunActions(const BehaviourGraph::State& state, ExecutionType type) {
    const int32_t bit = static_cast<int32_t>(type);
    for (const BehaviourGraph::ActionSlot& slot : state.actions) {
        // A mask of 5 (1 + 4) runs the action on Update and Exit; on Enter, 5 & 2 is 0 and it is
        // skipped.
        if ((slot.mask & bit) != 0) {
            slot.action->DoAction(*this, type);
        }
    }
}

int32_t FSMBehaviourController::Evaluate(const std::vector<BehaviourGraph::Transition>& transitions) {
    for (const BehaviourGraph::Transition& transition : transitions) {
        // A transition without decisions stays true and leads to its trueState.
        bool result = true;
        for (const BehaviourGraph::DecisionSlot& slot : transition.decisions) {
            if (slot.decision->Decide(*this) != slot.expect) {
                result = false;
                // Later decisions are not asked, so one that re-arms a timer when asked leaves it
                // untouched here.
                break;
            }
        }
        const int32_t next = result ? transition.trueState : transition.falseState;
        // A result naming the state the body is in changes nothing and does not win.
        if (next != BehaviourGraph::NoState && next != stateIndex) {
            return next;
        }
    }
    return BehaviourGraph::NoState;
}

void FSMBehaviourController::ChangeState(int32_t index) {
    // Entry and any-state (0 and 1) cannot be entered; such an index is ignored without an error,
    // as is one past the end.
    if (!current || index < BehaviourGraph::FirstUserIndex ||
        index >= static_cast<int32_t>(current->states().size())) {
        return;
    }
    if (body == nullptr) {
        throw std::logic_error("a behaviour state changes only inside the runner's update");
    }
    // With the enter still pending, the state's enter actions have not run, so its exit actions
    // are left out too.
    if (const BehaviourGraph::State* old = currentState(); old != nullptr && !enterPending) {
        RunActions(*old, ExecutionType::Exit);
    }
    // Set after the exit actions and before the enter actions: the former still see the old index,
    // the latter already the new one.
    stateIndex = index;
    enterPending = false;
    const BehaviourGraph::State& entered = current->states()[static_cast<size_t>(index)];
    RunActions(entered, ExecutionType::Enter);
    if (entered.stopOnEnter) {
        body->Stop();
    }
}

void FSMBehaviourController::UpdateGraph(AIBodyInterface& target) {
    // Death is tested only here; a body that dies in its update actions still has its transitions
    // evaluated this time.
    if (!current || target.IsDead()) {
        return;
    }
    body = &target;
    if (enterPending) {
        // Enters the state it is already in; the pending flag keeps its exit actions from running
        // first.
        ChangeState(stateIndex);
    }
    RunActions(*currentState(), ExecutionType::Update);
    int32_t next = Evaluate(current->states()[BehaviourGraph::AnyStateIndex].transitions);
    if (next == BehaviourGraph::NoState) {
        // The state is looked up again because an update action may have called ChangeState, and
        // the new state's transitions then count.
        next = Evaluate(currentState()->transitions);
    }
    if (next != BehaviourGraph::NoState) {
        ChangeState(next);
    }
    body = nullptr;
}

void FSMBehaviourController::Awake() {
    controller = GetComponent<AIControllerBase>();
}

void FSMBehaviourController::Update() {
    if (!controller) {
        controller = GetComponent<AIControllerBase>(); // added after the runner
    }
    if (controller) {
        UpdateGraph(*controller);
    }
}

} // namespace kit
