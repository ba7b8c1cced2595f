#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimatorStateMachine.h"
#include "platform/engine/animation/StateMachineBehaviour.h"
#include "platform/engine/core/Behaviour.h"

namespace engine {

enum class AnimatorUpdateMode : int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// Plays a controller's state machine on its object. Every live animator advances once a frame in
// the frame's animation step (by Time::deltaTime × speed, or the unscaled step in UnscaledTime
// mode): state changes, state behaviours and animation events (which call the methods registered
// in AnimationEventRegistry on this object's components) all happen there. Play and CrossFade
// requests are applied in the next step. Parameters are set by name or by StringToHash id;
// an unknown name is reported and ignored. After each step the joints the states' clips name
// (paths below this object) are turned as the clips say (AnimatorPose).
class Animator : public Behaviour {
public:
    Animator() = default;
    // Copies the controller and settings; the copy starts its states afresh.
    Animator(const Animator& other);
    ~Animator() override;

    static int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // controller
    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller;
    }
    // Swaps the controller: parameters and states start again from its defaults (at the end of
    // the animation step when swapped from inside it).
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> value);

    // timing
    float speed() const { return playbackSpeed; }
    void SetSpeed(float value) { playbackSpeed = value; }
    AnimatorUpdateMode updateMode() const { return mode; }
    void SetUpdateMode(AnimatorUpdateMode value) { mode = value; }
    // Advances by `deltaTime` seconds (before speed) now; the frame calls it for live animators.
    using Behaviour::Update;
    void Update(float deltaTime);
    // The frame's animation step: every live animator, in the order they went live.
    static void AdvanceLive();

    // parameters
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int32_t id);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int32_t id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int32_t GetInteger(int32_t id) const;

    // states (layer -1: the first layer that has the state)
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    // Fades over a share of the current state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    // Fades over `seconds`.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const;

    // The state behaviours of type T made for this animator's controller.
    template <class T> std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& b : behaviours) {
            if (auto* typed = dynamic_cast<T*>(b.instance.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Callbacks;
    struct BehaviourSlot {
        int layer;
        int state;
        std::unique_ptr<StateMachineBehaviour> instance;
    };
    int Parameter(int32_t id, AnimatorControllerParameterType type, const char* setter) const;
    bool ValidLayer(int layer) const;
    void Request(int32_t stateHash, int layer, float normalizedTime, float fadeSeconds, bool fadeIsShare);
    void Rebuild();

    std::shared_ptr<const RuntimeAnimatorController> controller;
    std::unique_ptr<AnimatorStateMachine> machine;
    AnimatorPose pose; // bound on the first step after the controller is set
    std::vector<BehaviourSlot> behaviours;
    std::shared_ptr<const RuntimeAnimatorController> pendingController;
    bool hasPendingController = false;
    bool evaluating = false;
    float playbackSpeed = 1.0f;
    AnimatorUpdateMode mode = AnimatorUpdateMode::Normal;
};

} // namespace engine
