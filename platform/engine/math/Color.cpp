/*
 * Converts float colours to bytes and blends byte colours, rounding to the nearest byte in both
 * cases.
 */
#include "platform/engine/math/Color.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

uint8_t LerpByte(uint8_t x, uint8_t y, float t) {
    // The difference is taken in float because it can be negative: 200 to 100 at t = 0.25 gives
    // 175.
    return static_cast<uint8_t>(Mathf::RoundToInt(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    // Keeps each result between its two end bytes, so the cast in LerpByte can't wrap.
    t = Mathf::Clamp01(t);
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

} // namespace engine
