/*
 * Runs each layer of a controller as its own state machine over one shared set of parameter
 * values. On each Update a layer enters its default state if it has not yet done so, takes a
 * stored request, advances what is playing and, when no cross-fade is running, looks for a
 * transition. Requests and transitions both start through Begin, while Update itself completes a
 * fade. State times are normalised and not wrapped, so 2.25 is a quarter into the third loop.
 * Listener callbacks are made in the middle of the step.
 */
#include "platform/engine/animation/AnimatorStateMachine.h"

#include <cmath>

namespace engine {

namespace {

// A long frame on a fast looping state fires each event at most this many times.
constexpr int MaxLoopsPerFrame = 64;

} // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const RuntimeAnimatorController> controller)
    : source(std::move(controller)) {
    for (const auto& p : source->parameters()) {
        // Kept in the order of the controller's parameters, because conditions and speedParameter
        // index straight into this list.
        values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    layers.resize(source->layers().size());
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i].current = source->layers()[i].defaultState;
    }
}

// Only stores the request; the change happens in Update, where a listener is at hand. A second
// call for the same layer before then replaces the first.
void AnimatorStateMachine::RequestState(int layer, int state, float normalizedTime, float fadeSeconds) {
    LayerRun& run = layers[layer];
    run.requestState = state;
    run.requestTime = normalizedTime;
    run.requestFade = fadeSeconds;
}

// Normalised time gained per second: speed 1 with multiplier 1.5 on a 2 second clip gives 0.75.
// The division relies on a non-zero length.
float AnimatorStateMachine::StateRate(const AnimatorState& state) const {
    float multiplier = state.speedParameter >= 0 ? values[state.speedParameter].f : 1.0f;
    return state.speed * multiplier / state.length;
}

void AnimatorStateMachine::Advance(int layer, int state, float& time, bool& fresh, float deltaTime,
                                   Listener& listener) {
    const AnimatorState& s = State(layer, state);
    // Just entered: the start time itself counts as crossed.
    float before = fresh ? std::nextafter(time, -1e30f) : time;
    fresh = false;
    time += deltaTime * StateRate(s);
    for (const AnimationEvent& e : s.events) {
        if (time <= before) {
            break; // paused or playing backwards: no events
        }
        if (!s.loop) {
            // The window leaves out `before` and includes `time`, so an event on a frame boundary
            // fires in one frame, not in both.
            if (e.time > before && e.time <= time) {
                listener.OnAnimationEvent(layer, state, e);
            }
            continue;
        }
        // Every loop k with before < e.time + k <= time.
        double first = std::floor(static_cast<double>(before) - e.time) + 1.0;
        // For an event at 0.1 and a step from 0.9 to 2.2, first is 1 and last is 2, so it fires
        // twice, for 1.1 and 2.1.
        double last = std::floor(static_cast<double>(time) - e.time);
        // The cap is applied while still in double, so a huge loop count cannot overflow the int.
        // When nothing was crossed the count is zero or less and the loop below does not run.
        int count = static_cast<int>(std::min<double>(last - first + 1.0, MaxLoopsPerFrame));
        for (int k = 0; k < count; ++k) {
            listener.OnAnimationEvent(layer, state, e);
        }
    }
    listener.OnStateUpdate(layer, state);
}

// All conditions must hold, and an empty list holds at once. Numeric modes read the int value for
// Int parameters and the float value for the others; If and IfNot read the bool, which triggers
// use too.
bool AnimatorStateMachine::ConditionsHold(const AnimatorStateTransition& tr) const {
    for (const AnimatorCondition& c : tr.conditions) {
        const Value& v = values[c.parameter];
        bool isInt = source->parameters()[c.parameter].type == AnimatorControllerParameterType::Int;
        float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = number == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = number != c.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool AnimatorStateMachine::ExitTimeReached(const AnimatorStateTransition& tr, const AnimatorState& from,
                                           float before, float now) const {
    if (!tr.hasExitTime) {
        return true;
    }
    if (from.loop && tr.exitTime < 1.0f) {
        // Once per loop, in the frame that crosses exitTime + k.
        float k = std::floor(now - tr.exitTime);
        // With exitTime 0.75, a step from 1.7 to 1.8 gives k = 1 and 1.75 > 1.7, so it passes; the
        // next step, from 1.8 to 1.9, still gives k = 1 and fails.
        return k >= 0.0f && tr.exitTime + k > before;
    }
    // Unlike the looping case this stays true once passed, so conditions may come to hold later.
    return now >= tr.exitTime;
}

const AnimatorStateTransition* AnimatorStateMachine::FindTransition(int layer, float before,
                                                                    float now) const {
    const AnimatorControllerLayer& l = source->layers()[layer];
    const LayerRun& run = layers[layer];
    const AnimatorState& from = l.states[run.current];
    // Any-state transitions go first and ignore exit time. Within each list the earliest match
    // wins, so document order is priority.
    for (const AnimatorStateTransition& tr : l.anyStateTransitions) {
        if ((tr.canTransitionToSelf || tr.destination != run.current) && ConditionsHold(tr)) {
            return &tr;
        }
    }
    for (const AnimatorStateTransition& tr : from.transitions) {
        if (ExitTimeReached(tr, from, before, now) && ConditionsHold(tr)) {
            return &tr;
        }
    }
    return nullptr;
}

void AnimatorStateMachine::Begin(int layer, int state, float startTime, float fadeSeconds,
                                 Listener& listener) {
    LayerRun& run = layers[layer];
    if (run.next >= 0) {
        // A new change cuts the running cross-fade short: its destination is left at once.
        int abandoned = run.next;
        // The source state stays current, so a fade from A to B cut short by C exits B and then
        // fades from A to C.
        run.next = -1;
        listener.OnStateExit(layer, abandoned);
    }
    // Without a fade the old state exits before the new one enters. With a fade the new one enters
    // now and the old one exits when the fade ends.
    if (fadeSeconds <= 0.0f) {
        int previous = run.current;
        listener.OnStateExit(layer, previous);
        run.current = state;
        run.time = startTime;
        run.currentFresh = true;
        listener.OnStateEnter(layer, state);
        return;
    }
    run.next = state;
    run.nextTime = startTime;
    run.nextFresh = true;
    run.fadeElapsed = 0.0f;
    run.fadeDuration = fadeSeconds;
    listener.OnStateEnter(layer, state);
}

void AnimatorStateMachine::Update(float deltaTime, Listener& listener) {
    for (int layer = 0; layer < layerCount(); ++layer) {
        LayerRun& run = layers[layer];
        if (!run.entered) {
            run.entered = true;
            run.time = 0.0f;
            run.currentFresh = true;
            listener.OnStateEnter(layer, run.current);
        }
        if (run.requestState >= 0) {
            int state = run.requestState;
            run.requestState = -1;
            Begin(layer, state, run.requestTime, run.requestFade, listener);
        }
        // Read after any request was begun, so an instant change measures exit times from the new
        // state's start time.
        float before = run.time;
        Advance(layer, run.current, run.time, run.currentFresh, deltaTime, listener);
        if (run.next >= 0) {
            Advance(layer, run.next, run.nextTime, run.nextFresh, deltaTime, listener);
            run.fadeElapsed += deltaTime;
            if (run.next >= 0 && run.fadeElapsed >= run.fadeDuration) {
                int finished = run.current;
                run.current = run.next;
                // The destination keeps the time it reached during the fade, and its already
                // cleared fresh flag keeps events at the start time from firing again.
                run.time = run.nextTime;
                run.currentFresh = run.nextFresh;
                run.next = -1;
                listener.OnStateExit(layer, finished);
            }
            // No transitions are tried while fading, nor in the step that ends the fade, so only a
            // stored request can interrupt one.
            continue;
        }
        if (const AnimatorStateTransition* tr = FindTransition(layer, before, run.time)) {
            for (const AnimatorCondition& c : tr->conditions) {
                if (source->parameters()[c.parameter].type == AnimatorControllerParameterType::Trigger) {
                    // Values are shared between layers, so layers updated later in this step no
                    // longer see the trigger.
                    values[c.parameter].b = false; // a trigger is spent by the transition it fires
                }
            }
            // A relative duration of 0.25 from a 2 second state fades for 0.5 seconds; the state's
            // speed is not counted.
            float fade =
                tr->hasFixedDuration ? tr->duration : tr->duration * State(layer, run.current).length;
            Begin(layer, tr->destination, tr->offset, fade, listener);
        }
    }
}

AnimatorStateInfo AnimatorStateMachine::Info(int layer, int state, float time) const {
    const AnimatorState& s = State(layer, state);
    AnimatorStateInfo info;
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = time;
    info.length = s.length;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? values[s.speedParameter].f : 1.0f;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo AnimatorStateMachine::CurrentStateInfo(int layer) const {
    return Info(layer, layers[layer].current, layers[layer].time);
}

AnimatorStateInfo AnimatorStateMachine::NextStateInfo(int layer) const {
    const LayerRun& run = layers[layer];
    // With no cross-fade running the caller gets a default-constructed info.
    return run.next >= 0 ? Info(layer, run.next, run.nextTime) : AnimatorStateInfo{};
}

} // namespace engine
