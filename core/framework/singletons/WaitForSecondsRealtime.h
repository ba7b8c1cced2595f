#pragma once

#include "platform/engine/routine/Waits.h"

namespace game {

// A reusable wait in real time (seconds since start, whatever the time scale):
// `co_await wait;` in a routine suspends it while keepWaiting() is true. Made once,
// typically with its component, and reset before each reuse; it must outlive the
// routine that awaits it.
class WaitForSecondsRealtime : public engine::CustomYieldInstruction {
public:
    explicit WaitForSecondsRealtime(float seconds);

    // True until the first check at or after delayTime.
    bool keepWaiting() override;
    // The same length again, from now.
    void ResetDelayTime();

    float waitTime;  // seconds, the length of one wait
    float delayTime; // real time since start, in seconds, at which the current wait ends
};

} // namespace game
