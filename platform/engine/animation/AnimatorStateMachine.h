#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimatorController.h"

namespace engine {

// What a layer plays: read with Animator::GetCurrentAnimatorStateInfo.
struct AnimatorStateInfo {
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    int32_t tagHash = 0;
    float normalizedTime = 0.0f;  // loops counted in the integer part; keeps growing past 1 when not looping
    float length = 0.0f;          // seconds of one loop at speed 1
    float speed = 1.0f;           // the state's speed
    float speedMultiplier = 1.0f; // the speed parameter's value (1 without one)
    bool loop = false;

    // By state name ("Idle") or full path ("Base Layer.Idle").
    bool IsName(std::string_view name) const {
        int32_t hash = AnimatorStringToHash(name);
        return hash == fullPathHash || hash == shortNameHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorStringToHash(tag) == tagHash; }
};

// The evaluation of one controller: parameter values and each layer's current state, time and
// transition. Owned by an Animator; reports state changes and crossed events to its listener.
class AnimatorStateMachine {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnStateEnter(int layer, int state) = 0;
        virtual void OnStateUpdate(int layer, int state) = 0;
        virtual void OnStateExit(int layer, int state) = 0;
        virtual void OnAnimationEvent(int layer, int state, const AnimationEvent& event) = 0;
    };

    explicit AnimatorStateMachine(std::shared_ptr<const RuntimeAnimatorController> controller);

    const RuntimeAnimatorController& controller() const { return *source; }

    // parameters (by index into the controller's list; the Animator resolves names)
    float GetFloat(int parameter) const { return values[parameter].f; }
    int32_t GetInteger(int parameter) const { return values[parameter].i; }
    bool GetBool(int parameter) const { return values[parameter].b; }
    void SetFloat(int parameter, float value) { values[parameter].f = value; }
    void SetInteger(int parameter, int32_t value) { values[parameter].i = value; }
    // Bools and triggers; a trigger stays set until a transition that tests it is taken.
    void SetBool(int parameter, bool value) { values[parameter].b = value; }

    // Requests a jump (duration 0) or a cross-fade (seconds) to a state; applied at the next Update.
    void RequestState(int layer, int state, float normalizedTime, float fadeSeconds);

    // Advances every layer by deltaTime seconds (already scaled by the animator's speed):
    // requests, time and events, finished cross-fades, then the first transition that holds.
    // The first Update enters each layer's default state.
    void Update(float deltaTime, Listener& listener);

    // state
    AnimatorStateInfo CurrentStateInfo(int layer) const;
    AnimatorStateInfo NextStateInfo(int layer) const; // zero when not in a transition
    bool IsInTransition(int layer) const { return layers[layer].next >= 0; }
    int CurrentState(int layer) const { return layers[layer].current; }
    int NextState(int layer) const { return layers[layer].next; } // -1 when not in a transition
    // How far the running cross-fade has gone, 0..1 (0 when not in a transition).
    float TransitionWeight(int layer) const {
        const LayerRun& run = layers[layer];
        if (run.next < 0) {
            return 0.0f;
        }
        return run.fadeDuration > 0.0f ? std::min(run.fadeElapsed / run.fadeDuration, 1.0f) : 1.0f;
    }
    int layerCount() const { return static_cast<int>(layers.size()); }

private:
    struct Value {
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };
    struct LayerRun {
        int current = 0;
        float time = 0.0f; // normalised time of current
        int next = -1;     // destination of the running cross-fade
        float nextTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        int requestState = -1;
        float requestTime = 0.0f;
        float requestFade = 0.0f;
        bool entered = false;
        bool currentFresh = false; // entered since the last advance: events at the start time fire
        bool nextFresh = false;
    };

    const AnimatorState& State(int layer, int state) const { return source->layers()[layer].states[state]; }
    float StateRate(const AnimatorState& state) const;
    void Advance(int layer, int state, float& time, bool& fresh, float deltaTime, Listener& listener);
    bool ConditionsHold(const AnimatorStateTransition& tr) const;
    bool ExitTimeReached(const AnimatorStateTransition& tr, const AnimatorState& from, float before,
                         float now) const;
    const AnimatorStateTransition* FindTransition(int layer, float before, float now) const;
    void Begin(int layer, int state, float startTime, float fadeSeconds, Listener& listener);
    AnimatorStateInfo Info(int layer, int state, float time) const;

    std::shared_ptr<const RuntimeAnimatorController> source;
    std::vector<Value> values;
    std::vector<LayerRun> layers;
};

} // namespace engine
