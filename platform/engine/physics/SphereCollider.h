#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; under a non-uniform scale the largest axis scales the radius.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return sphereCenter; }
    void SetCenter(const Vector3& value);
    float radius() const { return sphereRadius; }
    void SetRadius(float value);

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Property<&SphereCollider::center, &SphereCollider::SetCenter>("center"),
                          Property<&SphereCollider::radius, &SphereCollider::SetRadius>("radius"),
                          Property<&SphereCollider::isTrigger, &SphereCollider::SetIsTrigger>("isTrigger")};
    }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 NearestPoint(const Vector3& point) const override;
    Vector3 ShapeCenter() const override { return sphereCenter; }

private:
    Vector3 sphereCenter = Vector3::zero();
    float sphereRadius = 0.5f;
};

} // namespace engine
