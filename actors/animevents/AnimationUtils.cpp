/*
 * Coroutines that play or stop a clip of an Animation component. Playback sets the clip's time
 * from the real-time clock and samples it by hand once a frame, so it does not depend on scaled
 * game time.
 */
#include "actors/animevents/AnimationUtils.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"

namespace game {

// The parameters are taken by value because the coroutine outlives the call that started it. A
// looping clip runs until the component is gone and so never reaches `complete`.
engine::Routine AnimationUtils::PlayAnimation(engine::Ref<engine::Animation> ani, std::string clipName,
                                              std::function<void()> complete) {
    if (!ani || !ani->Play(clipName)) {
        co_return; // an unknown clip is logged by Play
    }
    double progress = 0.0;
    double last = engine::Time::realtimeSinceStartupAsDouble();
    bool playing = true;
    while (playing) {
        engine::AnimationState* state = (*ani)[clipName];
        const double now = engine::Time::realtimeSinceStartupAsDouble();
        progress += now - last;
        last = now;
        state->time = static_cast<float>(progress);
        if (progress >= state->length) {
            // The overshoot is dropped: a looping clip of 1.0 s that reaches 1.03 s restarts at 0,
            // not at 0.03.
            progress = 0.0;
            if (state->wrapMode == engine::WrapMode::Loop) {
                state->time = 0.0f;
            } else {
                ani->Stop(clipName);
                playing = false;
            }
        }
        ani->Sample();
        co_await engine::WaitForEndOfFrame();
        // The component can be destroyed while the routine is suspended, and then `complete` is
        // not called.
        if (!ani) {
            co_return;
        }
    }
    co_await engine::NextFrame();
    if (complete) {
        complete();
    }
}

engine::Routine AnimationUtils::StopAnimation(engine::Ref<engine::Animation> ani, std::string clipName) {
    co_await engine::NextFrame();
    if (ani) {
        ani->Stop(clipName);
    }
}

} // namespace game
