#pragma once

#include <functional>
#include <string>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"

namespace game {

// Plays or stops a clip of a legacy animation on real time, so screens animate while the game is
// paused. The routines are run by the caller's component and die with it.
class AnimationUtils {
public:
    // Plays the clip to its end (a looping clip starts over and never ends), then, one frame
    // later, calls `complete` when given. The routine ends without calling back when the
    // animation is gone or someone else stopped the clip.
    static engine::Routine PlayAnimation(engine::Ref<engine::Animation> ani, std::string clipName,
                                         std::function<void()> complete);
    // Stops the clip one frame from now.
    static engine::Routine StopAnimation(engine::Ref<engine::Animation> ani, std::string clipName);
};

} // namespace game
