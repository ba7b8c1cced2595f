/*
 * Gives a box collider its Bullet shape and its nearest-point query. Both take half-sizes from the
 * size and the scale without sign, so a mirrored scale works like a plain one. The centre offset
 * enters only NearestPoint; CreateShape builds the box round its own origin.
 */
#include "platform/engine/physics/BoxCollider.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsProxies.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& value) {
    SetShapeSetting(boxCenter, value);
}

void BoxCollider::SetSize(const Vector3& value) {
    // Negative sides become 0: (2, -1, 3) is stored as (2, 0, 3).
    SetShapeSetting(boxSize, Vector3::Max(value, Vector3::zero()));
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    Vector3 half = Vector3::Scale(boxSize, scale) * 0.5f;
    // The floor keeps a flat box from having no thickness.
    half = Vector3::Max({std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}, Vector3::one() * 1e-4f);
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin sits inside the box; keep it below the smallest half-size.
    shape->setMargin(std::min({0.04f, half.x * 0.5f, half.y * 0.5f, half.z * 0.5f}));
    return shape;
}

Vector3 BoxCollider::NearestPoint(const Vector3& point) const {
    const Transform& t = *transform();
    Vector3 scale = t.lossyScale();
    Vector3 half = Vector3::Scale(boxSize, scale) * 0.5f;
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    Vector3 centre = t.position() + t.rotation() * Vector3::Scale(boxCenter, scale);
    Quaternion inverse = Quaternion::Inverse(t.rotation());
    Vector3 local = inverse * (point - centre);
    Vector3 clamped(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                    std::clamp(local.z, -half.z, half.z));
    // Clamping leaves an inside point exactly equal, and returning the input spares it the
    // rounding of both rotations.
    if (clamped.x == local.x && clamped.y == local.y && clamped.z == local.z) {
        return point; // inside
    }
    return centre + t.rotation() * clamped;
}

} // namespace engine
