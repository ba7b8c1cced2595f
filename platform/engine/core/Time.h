#pragma once

#include <cstdint>

namespace engine {

// The frame clock. All values are seconds. Written only by the frame loop (Frame::Run), so a
// headless run with a fixed real step repeats exactly.
class Time {
public:
    // Scaled step of this frame: min(real step, maximumDeltaTime) x timeScale; inside a fixed step
    // (FixedUpdate and the physics step) it is fixedDeltaTime.
    static float deltaTime();
    // The real step of this frame, unscaled and unclamped.
    static float unscaledDeltaTime();
    // Scaled time at the start of this frame (inside a fixed step: the fixed-step time).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    // Real time since the engine started (the sum of the driver's real steps).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Frames begun since start; 1 during the first frame.
    static int32_t frameCount();
    static float fixedTime();
    static bool inFixedTimeStep();

    // 0 pauses scaled time (Update still runs); negative or non-finite values are reported and ignored.
    static float timeScale();
    static void SetTimeScale(float value);
    // Default 0.02 s; must be > 0.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    // Default 1/3 s: the most scaled time a single frame may advance.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);

private:
    friend class Frame;
    friend class Runtime;
    static void BeginFrame(double realStep);
    // Runs `step` for each fixed step the accumulated scaled time allows.
    template <class Step> static void RunFixedSteps(Step&& step);
    static bool BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

template <class Step> void Time::RunFixedSteps(Step&& step) {
    while (BeginFixedStep()) {
        step();
        EndFixedStep();
    }
}

} // namespace engine
