#pragma once

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"

#include <string>

namespace game {

// Stand-in for the game's real-time clip player (`AnimationUtils`, owned by the level-object
// helpers and not built yet), covering what the advertisement pop-ups need of it: a routine,
// run by the caller's component, that plays the named clip of a legacy Animation and drives the
// clip's time from the real time since start-up at the end of every frame, so it runs while the
// time scale is 0. A looping clip starts over at its length and never ends; any other clip stops
// at its length and the routine ends. It also ends when the component is gone or the clip was
// stopped by someone else. Replace with `AnimationUtils::PlayAnimation` when that lands.
class AnimationUtilsStandIn {
public:
    static engine::Routine PlayAnimation(engine::Ref<engine::Animation> ani, std::string clipName);
};

} // namespace game
