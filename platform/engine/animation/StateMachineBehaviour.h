#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/animation/AnimatorStateMachine.h"

namespace engine {

class Animator;

// Code attached to an animator state by the controller document ("behaviours": [{"type": ...}]).
// Each animator makes its own instances from the registered factories; they live as long as the
// animator keeps its controller. Calls come from the animation step: enter when the state starts
// (also at the start of a cross-fade into it), update every frame it plays, exit when it ends.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

    // Makes a behaviour from the document entry (its whole object, "type" included).
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& settings)>;
    static void Register(const std::string& type, Factory factory);
    // Null when the type was never registered.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& type,
                                                         const nlohmann::json& settings);
};

} // namespace engine
