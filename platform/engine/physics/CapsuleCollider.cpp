/*
 * Builds Bullet capsules and finds the nearest point on a scaled capsule. CreateShape and
 * NearestPoint both take their sizes from ScaledCapsule, so the simulated shape and the query
 * follow the same scaling rule. The setters limit a value first and then pass it to
 * SetShapeSetting, which marks the shape as changed only if the value differs.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsProxies.h"

namespace engine {

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int32_t axis) {
    radius = std::max(radius, 1e-4f);
    // Bullet wants the straight part without the caps: height 2 and radius 0.5 give 1, while
    // height 0.8 would give -0.2 and becomes 0, a sphere.
    float cylinder = std::max(height - 2.0f * radius, 0.0f);
    switch (axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

void CapsuleCollider::SetCenter(const Vector3& value) {
    SetShapeSetting(capsuleCenter, value);
}

void CapsuleCollider::SetRadius(float value) {
    SetShapeSetting(capsuleRadius, std::max(value, 0.0f));
}

void CapsuleCollider::SetHeight(float value) {
    SetShapeSetting(capsuleHeight, std::max(value, 0.0f));
}

void CapsuleCollider::SetDirection(int32_t value) {
    // The axis later indexes vector components, so it must stay within 0..2.
    SetShapeSetting(axis, std::clamp(value, 0, 2));
}

namespace {

// Radius and half of the straight part after scaling: the axis scales the height, the largest
// other axis the radius.
void ScaledCapsule(float radius, float height, int32_t axis, const Vector3& scale, float& r,
                   float& halfLine) {
    float along = std::fabs(scale[axis]);
    // With axis 1, scale (2, 3, 1), radius 0.5 and height 2, across is 2, r is 1 and halfLine is 3
    // - 1 = 2.
    float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    r = radius * across;
    halfLine = std::max(height * along * 0.5f - r, 0.0f);
}

} // namespace

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float r = 0.0f, halfLine = 0.0f;
    ScaledCapsule(capsuleRadius, capsuleHeight, axis, scale, r, halfLine);
    return MakeCapsuleShape(r, 2.0f * (halfLine + r), axis);
}

Vector3 CapsuleCollider::NearestPoint(const Vector3& point) const {
    const Transform& t = *transform();
    Vector3 scale = t.lossyScale();
    float r = 0.0f, halfLine = 0.0f;
    ScaledCapsule(capsuleRadius, capsuleHeight, axis, scale, r, halfLine);
    Vector3 centre = t.position() + t.rotation() * Vector3::Scale(capsuleCenter, scale);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    Vector3 along = t.rotation() * localAxis;
    float s = std::clamp(Vector3::Dot(point - centre, along), -halfLine, halfLine);
    Vector3 onLine = centre + along * s;
    Vector3 offset = point - onLine;
    // This also catches a zero offset, which has no direction to normalise below.
    if (offset.sqrMagnitude() <= r * r) {
        return point;
    }
    return onLine + offset.normalized() * r;
}

} // namespace engine
