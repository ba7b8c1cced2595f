/*
 * Provides the kit's decision that compares the runner's current state with a given one, and
 * registers it with its parameter and factory.
 */
#include "platform/kit/behaviour/KitDecisions.h"

#include "platform/kit/behaviour/BehaviourRegistry.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"

namespace kit {

namespace {

class CheckFSMState final : public StateDecision {
public:
    explicit CheckFSMState(int32_t stateIndex) : stateIndex(stateIndex) {}
    bool Decide(FSMBehaviourController& fsm) override {
        // A stateIndex of 0 matches runner index 2, the first document state. While transitions
        // are evaluated, this is still the state about to be left.
        return fsm.currentStateIndex() == stateIndex + BehaviourGraph::FirstUserIndex;
    }

private:
    int32_t stateIndex;
};

} // namespace

void RegisterKitDecisions(BehaviourRegistry& registry) {
    registry.RegisterDecision(
        "Check FSM State", {{"stateIndex", ParamType::Int, int32_t{0}}},
        [](const BehaviourParams& p) { return std::make_unique<CheckFSMState>(p.Int("stateIndex")); });
}

} // namespace kit
