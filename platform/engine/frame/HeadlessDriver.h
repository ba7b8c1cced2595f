#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Drives frames on a fixed real step (1/60 s by default) so that every run repeats exactly;
// tests and the game's headless mode run on it. Every run stops early, after the frame in which
// Application::Quit was asked (the request is then cleared).
class HeadlessDriver {
public:
    explicit HeadlessDriver(double realStepSeconds = 1.0 / 60.0) : step(realStepSeconds) {}

    double realStep() const { return step; }

    // Each returns the number of frames run.
    int64_t RunFrames(int64_t frames);
    // Runs frames until `seconds` of real time have passed (to within a microsecond).
    int64_t RunSeconds(double seconds);
    // Runs frames until `done` is true after a frame, at most `maxFrames`.
    int64_t RunUntil(const std::function<bool()>& done, int64_t maxFrames);

    // Whether the last run ended on a quit request.
    bool quitRequested() const { return quit; }

private:
    bool RunOne();
    double step;
    bool quit = false;
};

} // namespace engine
