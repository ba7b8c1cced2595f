/*
 * Maps a progress value through the easing curve picked by an Ease value. Evaluate is the way in:
 * it clamps t, computes the short curves on the spot and passes the others to the helpers above
 * it. The power helpers receive an exponent worked out from the enum's number, while Expo, Elastic
 * and Back receive the Ease itself and treat whatever is not their In or Out case as InOut. The
 * three bounce curves all come from OutBounce by mirroring and halving.
 */
#include "platform/engine/math/Ease.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

// Sets how far the Back curves swing past their ends; with 0 they would be plain cubics.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

// Four parabolas that touch 1 where they meet. Each later branch shifts t to the middle of its arc
// and adds the height of the arc's lowest point: the second arc bottoms out at 0.75 when t = 1.5 /
// 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, Out and InOut of the power curves t^n.
float PowerIn(float t, float n) {
    return std::pow(t, n);
}
float PowerOut(float t, float n) {
    // PowerIn turned half a circle: it starts fast and slows into 1.
    return 1.0f - std::pow(1.0f - t, n);
}
float PowerInOut(float t, float n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: with n = 2, 2 * 0.5 * 0.5 = 0.5.
    return t < 0.5f ? std::pow(2.0f, n - 1.0f) * std::pow(t, n) : 1.0f - std::pow(-2.0f * t + 2.0f, n) / 2.0f;
}

float Expo(Ease ease, float t) {
    // The formulas only come close to the ends (InExpo would give 2^-10 at t = 0), so both ends
    // are pinned to exact values.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    switch (ease) {
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    default:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    }
}

float Elastic(Ease ease, float t) {
    // Pinned for the same reason as in Expo: the decaying wave is not exactly 0 or 1 at both ends.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // With the factors of t below, c4 gives one swing per 0.3 of t and c5 one per 0.225.
    constexpr float c4 = 2.0f * Mathf::PI / 3.0f;
    constexpr float c5 = 2.0f * Mathf::PI / 4.5f;
    switch (ease) {
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
    default:
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                   : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) / 2.0f + 1.0f;
    }
}

float Back(Ease ease, float t) {
    constexpr float c1 = BackOvershoot;
    constexpr float c3 = c1 + 1.0f;
    constexpr float c2 = BackInOutOvershoot;
    switch (ease) {
    case Ease::InBack:
        return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
        // The base is zero or negative here, which std::pow accepts because the exponents are
        // whole numbers.
        return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    default:
        return t < 0.5f
                   ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                   : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    }
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Also keeps the square roots of the Circ curves from seeing a negative argument.
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Mathf::PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Mathf::PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
    case Ease::InCubic:
    case Ease::InQuart:
    case Ease::InQuint:
        // The power curves are numbered from 4 in groups of three, one group per exponent: InCubic
        // is 7, (7 - 4) / 3 = 1, exponent 3. OutCubic (8) and InOutCubic (9) also divide down to
        // 1. Renumbering or inserting values in Ease would change the exponents.
        return PowerIn(t, 2.0f + static_cast<float>((static_cast<int32_t>(ease) - 4) / 3));
    case Ease::OutQuad:
    case Ease::OutCubic:
    case Ease::OutQuart:
    case Ease::OutQuint:
        return PowerOut(t, 2.0f + static_cast<float>((static_cast<int32_t>(ease) - 4) / 3));
    case Ease::InOutQuad:
    case Ease::InOutCubic:
    case Ease::InOutQuart:
    case Ease::InOutQuint:
        return PowerInOut(t, 2.0f + static_cast<float>((static_cast<int32_t>(ease) - 4) / 3));
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
        return Expo(ease, t);
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return Back(ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Elastic(ease, t);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a whole bounce at double speed and half height; both meet at 0.5.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no Ease enumerator, which then acts as Linear.
    return t;
}

} // namespace engine
