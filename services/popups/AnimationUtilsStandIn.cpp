/*
 * Plays a clip on real time by adding up the seconds between frames, writing the sum into the
 * clip's state and sampling the pose.
 */
#include "services/popups/AnimationUtilsStandIn.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"

namespace game {

// Both parameters are taken by value because the routine outlives the call that starts it.
engine::Routine AnimationUtilsStandIn::PlayAnimation(engine::Ref<engine::Animation> ani,
                                                     std::string clipName) {
    if (!ani || !ani->Play(clipName)) {
        co_return; // an unknown clip is logged by Play
    }
    double progress = 0.0; // seconds of real time into the current pass
    double last = engine::Time::realtimeSinceStartupAsDouble();
    while (true) {
        co_await engine::WaitForEndOfFrame();
        // Checked after every wait, since the component may have gone or the clip been stopped in
        // between.
        if (!ani || !ani->IsPlaying(clipName)) {
            co_return;
        }
        engine::AnimationState* state = (*ani)[clipName];
        const double now = engine::Time::realtimeSinceStartupAsDouble();
        progress += now - last;
        last = now;
        if (progress >= state->length) {
            if (state->wrapMode != engine::WrapMode::Loop) {
                ani->Stop(clipName);
                co_return;
            }
            // The overshoot is dropped: with a length of 1.0, 0.98 + 0.05 = 1.03 restarts at 0,
            // not at 0.03.
            progress = 0.0;
        }
        state->time = static_cast<float>(progress);
        ani->Sample();
    }
}

} // namespace game
