/*
 * Turns a length into a fixed end time on the real clock, counted from construction or the last
 * reset rather than from the co_await.
 */
#include "core/framework/singletons/WaitForSecondsRealtime.h"

#include "platform/engine/core/Time.h"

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
