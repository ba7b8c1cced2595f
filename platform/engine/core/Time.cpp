/*
 * Keeps the game clock: scaled and unscaled frame time plus a fixed clock that advances in equal
 * steps. BeginFrame adds the scaled delta to an accumulator, and calling BeginFixedStep until it
 * returns false drains it, with EndFixedStep closing each step. Between those two calls deltaTime
 * and time report the fixed clock instead of the frame clock.
 */
#include "platform/engine/core/Time.h"

#include "platform/engine/system/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Fixed steps compare to within a microsecond so that sums of frame steps land on whole steps.
constexpr double timeTolerance = 1e-6;

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double fixedTime = 0.0;
    // Scaled time not yet used up by fixed steps; the tolerance can leave it up to a microsecond
    // below zero.
    double accumulator = 0.0;
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    float maximumDelta = 1.0f / 3.0f;
    int32_t frameCount = 0;
    bool inFixedStep = false;
};

TimeState& T() {
    static TimeState state;
    return state;
}

} // namespace

float Time::deltaTime() {
    return T().inFixedStep ? T().fixedDelta : static_cast<float>(T().delta);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(T().unscaledDelta);
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return T().inFixedStep ? T().fixedTime : T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return T().realtime;
}
int32_t Time::frameCount() {
    return T().frameCount;
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
bool Time::inFixedTimeStep() {
    return T().inFixedStep;
}
float Time::timeScale() {
    return T().timeScale;
}
float Time::fixedDeltaTime() {
    return T().fixedDelta;
}
float Time::maximumDeltaTime() {
    return T().maximumDelta;
}

// Zero is accepted and pauses scaled time while the unscaled clocks run on. NaN needs the isfinite
// test, as it would pass the comparison.
void Time::SetTimeScale(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Error("Time.timeScale: " + std::to_string(value) + " is not a finite value >= 0; ignored");
        return;
    }
    T().timeScale = value;
}

// Zero is refused because a step of that size would never drain the accumulator, and
// BeginFixedStep would keep returning true.
void Time::SetFixedDeltaTime(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Log::Error("Time.fixedDeltaTime: " + std::to_string(value) + " is not a finite value > 0; ignored");
        return;
    }
    T().fixedDelta = value;
}

void Time::SetMaximumDeltaTime(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Log::Error("Time.maximumDeltaTime: " + std::to_string(value) + " is not a finite value > 0; ignored");
        return;
    }
    T().maximumDelta = value;
}

void Time::BeginFrame(double realStep) {
    TimeState& t = T();
    // Negative steps become 0, and so does NaN, because std::max returns its first argument when
    // the comparison is false.
    realStep = std::max(0.0, realStep);
    ++t.frameCount;
    t.unscaledDelta = realStep;
    // The cap applies before the scale: a real step of 0.5 at timeScale 2 is cut to 1/3 and gives
    // a delta of about 0.667, while unscaledDelta stays 0.5.
    t.delta = std::min(realStep, static_cast<double>(t.maximumDelta)) * t.timeScale;
    t.time += t.delta;
    t.unscaledTime += realStep;
    t.realtime += realStep;
    t.accumulator += t.delta;
}

bool Time::BeginFixedStep() {
    TimeState& t = T();
    // With 0.05 accumulated and steps of 0.02, two calls succeed and about 0.01 carries over to
    // the next frame.
    if (t.accumulator + timeTolerance < t.fixedDelta) {
        return false;
    }
    t.accumulator -= t.fixedDelta;
    t.fixedTime += t.fixedDelta;
    t.inFixedStep = true;
    return true;
}

void Time::EndFixedStep() {
    T().inFixedStep = false;
}

// Also restores the default scale and step settings, and leaves any open fixed step.
void Time::Reset() {
    T() = TimeState();
}

} // namespace engine
