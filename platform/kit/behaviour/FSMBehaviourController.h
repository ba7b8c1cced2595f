#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/kit/behaviour/BehaviourGraph.h"
#include "platform/kit/behaviour/TimerStore.h"

namespace kit {

class AIBodyInterface;
class AIControllerBase;

// A body's behaviour runner: runs one graph on the body's controller every frame. One update:
// the current state's update actions, then the any-state transitions, then the state's own in
// order; a transition's decisions combine by AND (each compared with its expected value) and
// the first transition whose result names another state wins, once per update. A change runs
// the old state's exit actions, then the new state's enter actions, then stops the body when
// the new state says so. A dead body's runner does not update. The timer store belongs to the
// body's life: InitAI clears it.
class FSMBehaviourController : public engine::Behaviour {
public:
    // graph
    void SetGraph(std::shared_ptr<const BehaviourGraph> value);
    const std::shared_ptr<const BehaviourGraph>& graph() const { return current; }
    // Back to the entry state; its enter actions run on the next update.
    void ResetFSM();

    // state
    int32_t currentStateIndex() const { return stateIndex; }
    const BehaviourGraph::State* currentState() const;
    // Switches at once (exit, enter, stop on enter), as a winning transition does; only
    // inside an update (an action may call it).
    void ChangeState(int32_t index);

    // One update on the given body (the component's Update passes its own controller; tests
    // pass a fake body).
    void UpdateGraph(AIBodyInterface& body);

    // What actions and decisions read while they run.
    AIBodyInterface& aiController() const;
    TimerStore& timers() { return timerStore; }

    void Awake() override;
    void OnDestroy() override { controller.reset(); } // the body links back to it
    void Update() override;

private:
    void RunActions(const BehaviourGraph::State& state, ExecutionType type);
    // The state a list of transitions leads to, or NoState.
    int32_t Evaluate(const std::vector<BehaviourGraph::Transition>& transitions);

    std::shared_ptr<const BehaviourGraph> current;
    engine::Ref<AIControllerBase> controller;
    AIBodyInterface* body = nullptr; // only while UpdateGraph runs
    int32_t stateIndex = BehaviourGraph::NoState;
    bool enterPending = false;
    TimerStore timerStore;
};

} // namespace kit
