/*
 * Rounds halves to the even neighbour and advances a damped spring by one time step, the caller
 * keeping the velocity between steps.
 */
#include "platform/engine/math/Mathf.h"

namespace engine {

float Mathf::Round(float f) {
    // Flooring makes fraction non-negative for negative input too: -2.5 gives -3 and 0.5, and
    // since -3 is odd the result is -2.
    float down = std::floor(f);
    float fraction = f - down;
    if (fraction > 0.5f) {
        return down + 1.0f;
    }
    if (fraction < 0.5f) {
        return down;
    }
    // Exactly halfway: the even neighbour.
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    // No time has passed, so the velocity is kept as well.
    if (deltaTime <= 0.0f) {
        return current;
    }
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Polynomial fit of exp(-x), good for the usual frame steps.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring feels limits its speed; target is then moved to match the
    // shortened distance, which is why the real one was saved.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

} // namespace engine
