/*
 * Three loops share one single-frame step, which also turns a pending quit request into the `quit`
 * flag and clears it; each public run resets that flag first.
 */
#include "platform/engine/frame/HeadlessDriver.h"

#include "platform/engine/frame/Frame.h"
#include "platform/engine/system/Application.h"

namespace engine {

bool HeadlessDriver::RunOne() {
    Frame::Run(step);
    if (Application::isQuitRequested()) {
        Application::ClearQuitRequest();
        quit = true;
        return false;
    }
    return true;
}

int64_t HeadlessDriver::RunFrames(int64_t frames) {
    quit = false;
    int64_t run = 0;
    while (run < frames) {
        ++run;
        if (!RunOne()) {
            break;
        }
    }
    return run;
}

int64_t HeadlessDriver::RunSeconds(double seconds) {
    quit = false;
    int64_t run = 0;
    // Counting steps (not summing them) keeps the number of frames exact.
    while (static_cast<double>(run) * step + 1e-6 < seconds) {
        ++run;
        if (!RunOne()) {
            break;
        }
    }
    return run;
}

// `done` is asked only after a frame, so one frame runs even if it already holds, and not at all
// after a frame that ended on a quit.
int64_t HeadlessDriver::RunUntil(const std::function<bool()>& done, int64_t maxFrames) {
    quit = false;
    int64_t run = 0;
    while (run < maxFrames) {
        ++run;
        if (!RunOne() || done()) {
            break;
        }
    }
    return run;
}

} // namespace engine
