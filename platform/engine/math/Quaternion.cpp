/*
 * Builds, converts and blends rotations whose x, y, z carry the axis scaled by the sine of half
 * the angle and whose w carries the cosine. Builders that take directions normalise them first and
 * fall back to identity when a needed direction has no usable length. LookRotation goes through a
 * matrix basis, or through FromToRotation when up gives no sideways axis. The read-back methods
 * normalise first and the blends normalise their result, whereas rotating a point uses the
 * components as they stand and so needs a unit quaternion.
 */
#include "platform/engine/math/Quaternion.h"

namespace engine {

namespace {

float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    float result = static_cast<float>(wrapped);
    // Float rounding of a tiny negative angle lands on 360 itself.
    return result >= 360.0f ? 0.0f : result;
}

// The rotation whose rotated X, Y and Z axes are right, up and forward (orthonormal).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Columns are right, up, forward; m[row][column].
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // In each branch s is four times the component being solved for. A positive trace means w is
    // above 0.5; otherwise the largest diagonal entry marks the largest of x, y and z, so the
    // divisor stays near 2 or more.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        // A half turn about Y has diagonal -1, 1, -1, so s is 4, y becomes 1 and the rest 0.
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Half angles, because a quaternion stores half the turn: Euler(0, 90, 0) gives y and w of
    // about 0.7071.
    double hx = xDegrees * Mathf::Deg2Rad * 0.5;
    double hy = yDegrees * Mathf::Deg2Rad * 0.5;
    double hz = zDegrees * Mathf::Deg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ: Z applied first, then X, then Y.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    Vector3 unit = axis.normalized();
    // normalized() returns exact zero for a too short axis, so an exact comparison is enough.
    if (unit.sqrMagnitude() == 0.0f) {
        return identity();
    }
    float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    Vector3 r = Vector3::Cross(up, f);
    // A zero up, or one parallel to f, leaves no sideways axis.
    if (r.sqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    // Recomputed because the given up need not be perpendicular to forward, and FromBasis needs
    // square axes.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) {
        return identity();
    }
    float d = Vector3::Dot(a, b);
    // Directions within about 0.08 degrees count as equal.
    if (d >= 1.0f - 1e-6f) {
        return identity();
    }
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::right() : Vector3::up());
        // Crossing with X, or with Y when a lies close to X, keeps this axis well away from zero
        // length.
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, whose ratio is the tangent of half the
    // angle. For 90 degrees both are 1 and normalise to 0.7071.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    double m12 = 2.0 * (qy * qz - qw * qx); // -sin(pitch)
    // Rounding can push the entry just past 1, where asin would give NaN.
    double sinPitch = std::clamp(-m12, -1.0, 1.0);
    double pitch = std::asin(sinPitch);
    double yaw;
    double roll;
    // The atan2 inputs below all shrink with cos(pitch), so they turn to noise within about 0.26
    // degrees of vertical.
    if (std::fabs(sinPitch) < 0.99999) {
        double m02 = 2.0 * (qx * qz + qw * qy);
        double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        double m10 = 2.0 * (qx * qy + qw * qz);
        double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only yaw +- roll is defined; keep it all in yaw.
        double m20 = 2.0 * (qx * qz - qw * qy);
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    // asin keeps pitch within -90 to 90, so angles may come back as another triple for the same
    // rotation: (100, 0, 0) reads as about (80, 180, 180).
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = normalized();
    float cosine = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDegrees = 2.0f * std::acos(cosine) * Mathf::Rad2Deg;
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cosine * cosine));
    // s is the sine of half the angle; it also vanishes near a full turn, where w is close to -1.
    if (s < 1e-6f) {
        angleDegrees = 0.0f;
        axis = Vector3::right();
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-6f) {
        return identity();
    }
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // b and -b are the same rotation; flipping the sign picks the shorter arc.
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa;
    float wb;
    // Below about 3.6 degrees of turn, sin(theta) is too small to divide by, and linear weights
    // are close enough.
    if (cosine > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(Mathf::Min(cosine, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion(a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                      a.w * wa + end.w * wb)
        .normalized();
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t;
    float wb = t * sign;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle snaps tiny differences to exactly 0, which keeps the division below from blowing up.
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqr = Dot(q, q);
    if (sqr < 1e-12f) {
        return identity();
    }
    // Dividing by the squared length makes this the true inverse even when q is not unit length.
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q compare as the same orientation.
    float d = Mathf::Min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Vector3 Quaternion::operator*(const Vector3& p) const {
    // v' = v + 2 w (q x v) + 2 q x (q x v)
    Vector3 q(x, y, z);
    // A quarter turn about Y applied to +Z: t is (1.414, 0, 0), t * w adds +X, and the last cross
    // product cancels Z, leaving (1, 0, 0).
    Vector3 t = Vector3::Cross(q, p) * 2.0f;
    return p + t * w + Vector3::Cross(q, t);
}

} // namespace engine
