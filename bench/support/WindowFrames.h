#pragma once

// The window driver as the battle starters drive it: unpaced (one step a drawn frame), so a run
// of frames is a run of drawn frames.

#include "platform/frontend/WindowDriver.h"

#include <cstdint>
#include <functional>

namespace bench {

class WindowFrames {
public:
    explicit WindowFrames(engine::WindowDriver& window) : driver(window) {}

    int64_t RunFrames(int64_t frames) {
        return driver.RunUntil([] { return false; }, frames);
    }
    int64_t RunUntil(const std::function<bool()>& done, int64_t maxFrames) {
        return driver.RunUntil(done, maxFrames);
    }

private:
    engine::WindowDriver& driver;
};

} // namespace bench
