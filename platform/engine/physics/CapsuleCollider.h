#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

// A capsule of total `height` (caps included) and `radius` along a local axis
// (`direction`: 0 x, 1 y, 2 z) around `center`. A height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return capsuleCenter; }
    void SetCenter(const Vector3& value);
    float radius() const { return capsuleRadius; }
    void SetRadius(float value);
    float height() const { return capsuleHeight; }
    void SetHeight(float value);
    int32_t direction() const { return axis; }
    void SetDirection(int32_t value);

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Property<&CapsuleCollider::center, &CapsuleCollider::SetCenter>("center"),
                          Property<&CapsuleCollider::radius, &CapsuleCollider::SetRadius>("radius"),
                          Property<&CapsuleCollider::height, &CapsuleCollider::SetHeight>("height"),
                          Property<&CapsuleCollider::direction, &CapsuleCollider::SetDirection>("direction"),
                          Property<&CapsuleCollider::isTrigger, &CapsuleCollider::SetIsTrigger>("isTrigger")};
    }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 NearestPoint(const Vector3& point) const override;
    Vector3 ShapeCenter() const override { return capsuleCenter; }

private:
    Vector3 capsuleCenter = Vector3::zero();
    float capsuleRadius = 0.5f;
    float capsuleHeight = 2.0f;
    int32_t axis = 1;
};

// A Bullet capsule of total height and radius along axis 0/1/2 (shared with the character controller).
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int32_t axis);

} // namespace engine
