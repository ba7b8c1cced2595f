#pragma once

#include "core/framework/singletons/WaitForSecondsRealtime.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// Sends a pooled object (an effect, a decal, a tip) back to its pool `delay` seconds after
// `DelayRelease`. The wait runs on the object itself, so it ends when the object is disabled;
// started while the game is paused it waits in real time, also if the game resumes meanwhile.
class DelayReleaseObj : public engine::Behaviour {
public:
    float delay = 0.0f; // seconds
    bool reset = false; // restore the child poses (ResetObjHandle) before release

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&DelayReleaseObj::delay>("delay"),
                          engine::Field<&DelayReleaseObj::reset>("reset")};
    }

    void Awake() override;

    // Starts the release; `resetParent`: put the object back under its pool root.
    void DelayRelease(bool resetParent);
    // Cancels a pending release and releases now; nothing when the object is gone.
    void Release(bool resetParent);

private:
    engine::Routine ReleaseAfterDelay();

    bool resetParent = false;
    engine::Coroutine releaseCor;
    WaitForSecondsRealtime waitRealDelay{0.0f};
};

} // namespace game
