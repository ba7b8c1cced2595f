#include "core/framework/utils/AnimationUtils.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"

namespace game {

namespace {

// Whether `progress` seconds reach the clip's end, in the clip's own (float) time, as the
// animation's pass judges it: a clip played once stops itself there.
bool ReachesEnd(double progress, const engine::AnimationState& state) {
    return static_cast<float>(progress) >= state.length;
}

} // namespace

engine::Routine AnimationUtils::PlayAnimation(engine::Ref<engine::Animation> ani, std::string clipName,
                                              std::function<void()> complete) {
    if (!ani || !ani->Play(clipName)) {
        co_return; // an unknown clip is logged by Play
    }
    double progress = 0.0; // real seconds into the current pass
    double last = engine::Time::realtimeSinceStartupAsDouble();
    bool playing = true;
    while (playing) {
        engine::AnimationState* state = (*ani)[clipName];
        const double now = engine::Time::realtimeSinceStartupAsDouble();
        progress += now - last;
        last = now;
        state->time = static_cast<float>(progress);
        if (ReachesEnd(progress, *state)) {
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
        if (!ani) {
            co_return;
        }
        // Stopped in between: by the animation's own pass at the clip's end (that is its end
        // too), or by someone else before it, which ends the routine without the callback.
        if (playing && !ani->IsPlaying(clipName)) {
            const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - last;
            if (!ReachesEnd(progress + elapsed, *(*ani)[clipName])) {
                co_return;
            }
            playing = false;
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
