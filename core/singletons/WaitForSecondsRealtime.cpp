/*
 * Reports waiting until a deadline on the real-time clock; the duration is kept beside the
 * deadline so that ResetDelayTime can start the full wait again.
 */
#include "core/singletons/WaitForSecondsRealtime.h"

#include "platform/engine/frame/Time.h"

namespace game {

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds)
    : waitTime(seconds), delayTime(engine::Time::realtimeSinceStartup() + seconds) {}

bool WaitForSecondsRealtime::keepWaiting() {
    return engine::Time::realtimeSinceStartup() < delayTime;
}

void WaitForSecondsRealtime::ResetDelayTime() {
    delayTime = engine::Time::realtimeSinceStartup() + waitTime;
}

} // namespace game
