#pragma once

#include <functional>
#include <utility>

namespace engine {

// The waits of a Routine (co_await one). A wait never ends in the frame it began, except
// WaitForEndOfFrame (the end of the current frame) and a condition already met when awaited,
// which does not wait at all. Timed waits end in the first frame whose elapsed time since the
// wait began is >= its length (compared to within a microsecond, so sums of frame steps land).

// Resumes in the next frame's routine step.
struct NextFrame {};

// Scaled time (Time::time): stands still while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

// Unscaled time (Time::realtimeSinceStartup): runs on in a paused game.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
};

// Resumes after every LateUpdate and OnGUI of the frame, before deferred destruction.
struct WaitForEndOfFrame {};

// Tested when awaited, then once a frame in the routine step.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};

// The base of the game's own waits: the routine stays suspended while keepWaiting() is true
// (asked when awaited, then once a frame in the routine step). One instance may be awaited again
// after it is reset.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

} // namespace engine
