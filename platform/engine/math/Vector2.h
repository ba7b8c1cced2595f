/*
 * Provides a pair of floats with inline arithmetic, length, angle, stepping and interpolation
 * helpers. The compound assignments and the scalar-first product reuse the plain operators, while
 * the angle and step helpers work from squared lengths and take a root only where one is needed.
 * Vectors without a usable length get a fixed result in normalized and Angle, but the division
 * operators check nothing, so a zero divisor follows float rules. Equality is approximate and
 * therefore not transitive, which makes it unsuitable as the basis for hashing or ordering.
 */
#pragma once

#include <ostream>

#include "platform/engine/math/Mathf.h"

namespace engine {

// A 2D point or direction (screen pixels, widget positions, stick input).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // constants
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // length
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; zero for a vector too short to have one.
    Vector2 normalized() const {
        float m = magnitude();
        // A NaN length also fails this comparison and yields zero.
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Index 0 is x and every other index reads y; there is no range check.
    float operator[](int index) const { return index == 0 ? x : y; }
    // Returns a reference into this vector, so it must not outlive the vector.
    float& operator[](int index) { return index == 0 ? x : y; }

    // arithmetic
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float d) const { return {x * d, y * d}; }
    constexpr Vector2 operator/(float d) const { return {x / d, y / d}; }
    // Component-wise.
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    // Each component follows float division, so a zero in o gives infinity or NaN on that axis.
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    friend constexpr Vector2 operator*(float d, const Vector2& v) { return v * d; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Equal within float noise (squared distance below 1e-10).
    bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    // products
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Works per axis, so the result can be neither input: (1, 5) and (3, 2) give (1, 2), the lower
    // corner of their bounding box.
    static Vector2 Min(const Vector2& a, const Vector2& b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y)};
    }
    static Vector2 Max(const Vector2& a, const Vector2& b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    // distance and angle
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    // Unsigned angle in degrees, [0, 180]; 0 if either is zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        // One root of the product replaces two separate lengths, and the inputs need not be unit
        // vectors.
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can carry the quotient slightly past 1 for parallel vectors, and acos would
        // then return NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Positive when to is counter-clockwise of from.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // This is the z of the 3D cross product. From (1, 0) to (0, 1) it is 1, giving +90;
        // swapped, it is -1, giving -90. Exactly opposite vectors give 0 and count as +180.
        float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
        return Angle(from, to) * sign;
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        float sqr = v.sqrMagnitude();
        // Comparing squares avoids the root for vectors already short enough, and a zero vector
        // never reaches the division. (3, 4) limited to 2 is scaled by 2/5 to (1.2, 1.6).
        return sqr > maxLength * maxLength ? v * (maxLength / std::sqrt(sqr)) : v;
    }

    // interpolation
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        // A t outside 0 to 1 extrapolates: t = 2 lands as far beyond b as b is from a.
        return a + (b - a) * t;
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        Vector2 to = target - current;
        float sqr = to.sqrMagnitude();
        // The zero test protects the division below whatever the step. The sign test is needed
        // because squaring would make a negative step look like a positive one.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0) towards (3, 4) with a step of 2, the factor is 2/5 and the result (1.2,
        // 1.6). A negative step moves away from target.
        return current + to * (maxDistanceDelta / std::sqrt(sqr));
    }
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime) {
        // Each axis is smoothed on its own with its own velocity component, and maxSpeed goes to
        // each axis rather than to the combined length. Pass the same currentVelocity on
        // successive calls.
        return {Mathf::SmoothDamp(current.x, target.x, currentVelocity.x, smoothTime, maxSpeed, deltaTime),
                Mathf::SmoothDamp(current.y, target.y, currentVelocity.y, smoothTime, maxSpeed, deltaTime)};
    }

    // projection
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        // inNormal must be a unit vector, since nothing divides by its length. (1, -1) against (0,
        // 1) has dot product -1, so (0, 2) is added and the result is (1, 1).
        return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
    }
    // For test failure messages and logs.
    friend std::ostream& operator<<(std::ostream& out, const Vector2& v) {
        return out << "(" << v.x << ", " << v.y << ")";
    }
};

} // namespace engine
