/*
 * Builds the Bullet sphere for the collider and finds nearest points by direct calculation from
 * the transform, both using the same largest-axis scaling.
 */
#include "platform/engine/physics/SphereCollider.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsProxies.h"

namespace engine {

namespace {

float LargestAxis(const Vector3& scale) {
    // Absolute values let a mirrored scale count by its size: (-3, 1, 2) gives 3.
    return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

} // namespace

void SphereCollider::SetCenter(const Vector3& value) {
    SetShapeSetting(sphereCenter, value);
}

void SphereCollider::SetRadius(float value) {
    SetShapeSetting(sphereRadius, std::max(value, 0.0f));
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    // The floor keeps a zero radius or zero scale from making a shape without size.
    return std::make_unique<btSphereShape>(std::max(sphereRadius * LargestAxis(scale), 1e-4f));
}

Vector3 SphereCollider::NearestPoint(const Vector3& point) const {
    const Transform& t = *transform();
    Vector3 scale = t.lossyScale();
    Vector3 centre = t.position() + t.rotation() * Vector3::Scale(sphereCenter, scale);
    float radius = sphereRadius * LargestAxis(scale);
    Vector3 offset = point - centre;
    // Points inside or on the sphere are their own nearest point. Past this test the offset cannot
    // be zero, so it has a direction to normalize.
    if (offset.sqrMagnitude() <= radius * radius) {
        return point;
    }
    return centre + offset.normalized() * radius;
}

} // namespace engine
