/*
 * Defines a float colour for arithmetic and a byte colour for compact storage, each converting
 * implicitly to the other. Float results may leave [0, 1] and stay that way until conversion to
 * Color32 clamps them. The arithmetic treats alpha like the other channels, so sums, differences
 * and scaling change opacity too. A byte colour survives the trip to Color and back, because
 * rounding absorbs the float error.
 */
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// Color's converting constructor names this type before it is defined.
struct Color32;

// A colour with float channels, normally in [0, 1] (operators do not clamp).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is fully transparent, while the constructor with three channels gives alpha
    // 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // Channel bytes divided by 255.
    Color(const Color32& c);

    // named colours (opaque unless said)
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    // Transparent black.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // There is no range check: every index other than 0, 1 and 2 reads a.
    float operator[](int index) const { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }
    // Same mapping for writes, so an index outside 0-2 changes a.
    float& operator[](int index) { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }
    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so an opaque black still gives 0.
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Subtracting one opaque colour from another leaves alpha 0.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel by channel (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float d) const { return {r * d, g * d, b * d, a * d}; }
    // A zero divisor is not caught and yields infinities or NaN.
    constexpr Color operator/(float d) const { return {r / d, g / d, b / d, a / d}; }
    friend constexpr Color operator*(float d, const Color& c) { return c * d; }
    Color& operator+=(const Color& o) { return *this = *this + o; }
    Color& operator-=(const Color& o) { return *this = *this - o; }
    Color& operator*=(const Color& o) { return *this = *this * o; }
    Color& operator*=(float d) { return *this = *this * d; }
    // Equal within float noise, channel by channel.
    bool operator==(const Color& o) const { return Vector4(r, g, b, a) == Vector4(o.r, o.g, o.b, o.a); }
    bool operator!=(const Color& o) const { return !(*this == o); }
    // For test failure messages and logs.
    friend std::ostream& operator<<(std::ostream& out, const Color& v) {
        return out << "(" << v.r << ", " << v.g << ", " << v.b << ", " << v.a << ")";
    }
};

// A colour with byte channels 0-255.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to [0, 1], times 255, rounded to the nearest byte.
    Color32(const Color& c);

    // t is clamped to [0, 1] first; there is no unclamped form for bytes.
    static Color32 Lerp(const Color32& x, const Color32& y, float t);
    // Exact byte comparison, unlike the tolerant one in Color.
    bool operator==(const Color32&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Color32& c) {
        // Widening to int prints numbers; a bare uint8_t would normally be written to the stream
        // as a character.
        return out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
    }
};

// Placed after Color32 because reading its fields needs the complete type, and inline so that
// several sources can include the header. Byte 255 gives 1 and 51 gives 0.2.
inline Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

} // namespace engine
