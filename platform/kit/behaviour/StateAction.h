#pragma once

#include <cstdint>

namespace kit {

class FSMBehaviourController;

// When an action runs (bits of its mask).
enum class ExecutionType : int32_t { Update = 1, Enter = 2, Exit = 4 };

// One action of a behaviour state, made from its graph document with its parameters. The runner
// calls DoAction for each execution type in the action's mask; the body and the timer store come
// from the runner.
class StateAction {
public:
    virtual ~StateAction() = default;
    virtual void DoAction(FSMBehaviourController& fsm, ExecutionType type) = 0;
};

// One decision of a transition.
class StateDecision {
public:
    virtual ~StateDecision() = default;
    virtual bool Decide(FSMBehaviourController& fsm) = 0;
};

} // namespace kit
