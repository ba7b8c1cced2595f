#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A 4x4 transform acting on column vectors (M * v); mRC is row R, column C, stored column by column.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    // element access
    float Get(int row, int column) const;
    void Set(int row, int column, float value);
    Vector4 GetColumn(int index) const {
        return {Get(0, index), Get(1, index), Get(2, index), Get(3, index)};
    }
    Vector4 GetRow(int index) const { return {Get(index, 0), Get(index, 1), Get(index, 2), Get(index, 3)}; }
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation part.
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // construction
    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Scale, then rotate, then translate.
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);
    // Projection in camera space looking down -Z into clip space [-1, 1]^3; fov is vertical, in degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The transform of an object at from whose +Z looks at to (its inverse is a view matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    // derived
    Matrix4x4 transpose() const;
    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    float determinant() const;
    bool isIdentity() const { return *this == identity(); }
    // The rotation of a TRS matrix (scale removed).
    Quaternion rotation() const;
    // Column lengths of the upper 3x3 (negative x when the basis is mirrored).
    Vector3 lossyScale() const;

    // products
    Matrix4x4 operator*(const Matrix4x4& b) const;
    Vector4 operator*(const Vector4& v) const;
    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform of a point (ignores the bottom row).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction transform (no translation).
    Vector3 MultiplyVector(const Vector3& vector) const;

    // Every element within 1e-6.
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }
};

} // namespace engine
