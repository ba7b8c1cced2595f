/*
 * Float arithmetic on four components, with the basic operators usable in constant expressions.
 * Length, distance, normalising and equality all rest on sqrMagnitude, so w weighs as much there
 * as x, y and z. Operators return new vectors, and the compound forms assign such a result back to
 * the left side.
 */
#pragma once

#include <ostream>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Four floats: homogeneous points (w = 1), directions (w = 0), matrix rows and columns.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Leaves w at 0, so the result is a direction; a point needs the four-argument form with w =
    // 1.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    // From a 3D vector, w = 0.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Drops w.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Lengths of 1e-5 or less give zero, which avoids dividing by almost nothing. For (0, 3, 0, 4)
    // the length is 5 and the result is (0, 0.6, 0, 0.8).
    Vector4 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    // There is no range check: 0, 1 and 2 select x, y and z, and any other index, negative ones
    // included, selects w.
    float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float d) const { return {x * d, y * d, z * d, w * d}; }
    constexpr Vector4 operator/(float d) const { return {x / d, y / d, z / d, w / d}; }
    friend constexpr Vector4 operator*(float d, const Vector4& v) { return v * d; }
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // Equal within float noise (squared distance below 1e-10).
    bool operator==(const Vector4& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // The tolerance makes equality non-transitive: x = 0 matches 0.9e-5 and that matches 1.8e-5,
    // yet 0 and 1.8e-5 differ. A vector with a NaN component is unequal even to itself.
    bool operator!=(const Vector4& o) const { return !(*this == o); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static Vector4 Min(const Vector4& a, const Vector4& b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static Vector4 Max(const Vector4& a, const Vector4& b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return a + (b - a) * t;
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        Vector4 to = target - current;
        float sqr = to.sqrMagnitude();
        // The zero test guards the division below. With the target 10 away, a step of 12 (100 <=
        // 144) lands exactly on it and a step of 3 covers 0.3 of the offset. A negative step moves
        // away from the target.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + to * (maxDistanceDelta / std::sqrt(sqr));
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0, 0) on (2,
    // 0, 0, 0) gives 2 * (6 / 4) = 3 in x.
    static Vector4 Project(const Vector4& v, const Vector4& onNormal) {
        float sqr = Dot(onNormal, onNormal);
        return sqr < 1e-30f ? zero() : onNormal * (Dot(v, onNormal) / sqr);
    }
    // For test failure messages and logs.
    friend std::ostream& operator<<(std::ostream& out, const Vector4& v) {
        return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
    }
};

} // namespace engine
