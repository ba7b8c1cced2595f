/*
 * Measures angles between 3D vectors and moves, turns, smooths and projects them. RotateTowards
 * converts its turn limit into a fraction for Slerp, using Angle for the full turn, and then sets
 * the length itself. Angle returns degrees while RotateTowards takes radians, hence the conversion
 * between them. Vectors with almost no length branch off early wherever a direction is needed.
 */
#include "platform/engine/math/Vector3.h"

namespace engine {

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // axis only decides the sign; the size is the full angle between the vectors, not one measured
    // around axis.
    float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = v.sqrMagnitude();
    return sqr > maxLength * maxLength ? v * (maxLength / std::sqrt(sqr)) : v;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqr = to.sqrMagnitude();
    // The zero test keeps the final division valid; the sign test stops a negative step, which
    // moves away, from being squared into a reach.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + to * (maxDistanceDelta / std::sqrt(sqr));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    // Without a direction there is no arc, so blend in a straight line.
    if (lengthA < 1e-6f || lengthB < 1e-6f) {
        return LerpUnclamped(a, b, t);
    }
    Vector3 dirA = a / lengthA;
    Vector3 dirB = b / lengthB;
    float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float theta = std::acos(cosine);
    float length = lengthA + (lengthB - lengthA) * t;
    // Nearly equal directions leave too little perpendicular part to build an axis from.
    if (theta < 1e-4f) {
        return LerpUnclamped(dirA, dirB, t).normalized() * length;
    }
    // Any axis will do for opposite directions; pick one perpendicular to a.
    Vector3 ortho = dirB - dirA * cosine;
    if (ortho.sqrMagnitude() < 1e-12f) {
        ortho = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right() : up());
    }
    ortho.Normalize();
    float angle = theta * t;
    // dirA and ortho are perpendicular units spanning the arc. (1, 0, 0) to (0, 2, 0) at t = 0.5
    // turns 45 degrees at length 1.5, giving about (1.06, 1.06, 0).
    return (dirA * std::cos(angle) + ortho * std::sin(angle)) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lengthCurrent = current.magnitude();
    float lengthTarget = target.magnitude();
    if (lengthCurrent < 1e-6f || lengthTarget < 1e-6f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    float theta = Angle(current, target) * Mathf::Deg2Rad;
    // Parallel vectors have no turn to divide by, so they take the whole step.
    float fraction = theta > 0.0f ? Mathf::Min(1.0f, maxRadiansDelta / theta) : 1.0f;
    float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    // Slerp also blends lengths, so its length is stripped and the separately limited one applied.
    return Slerp(current, target, fraction).normalized() * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Axes are smoothed independently, so maxSpeed applies per axis.
    return {Mathf::SmoothDamp(current.x, target.x, currentVelocity.x, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, currentVelocity.y, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, currentVelocity.z, smoothTime, maxSpeed, deltaTime)};
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = Dot(onNormal, onNormal);
    if (sqr < 1e-30f) {
        return zero();
    }
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (0, 2, 0) gives 8
    // / 4 = 2, hence (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

} // namespace engine
