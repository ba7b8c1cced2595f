/*
 * Holds a centre and a size and plugs into Collider through three overrides: one makes the Bullet
 * shape for a given scale, one gives its offset, and one answers ClosestPoint.
 */
#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

// A box of `size` (metres, in the object's local axes) around `center`.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return boxCenter; }
    void SetCenter(const Vector3& value);
    Vector3 size() const { return boxSize; }
    void SetSize(const Vector3& value);

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        // This Fields hides the one in Collider, so isTrigger has to be listed here again to stay
        // among the settings.
        return std::tuple{Property<&BoxCollider::center, &BoxCollider::SetCenter>("center"),
                          Property<&BoxCollider::size, &BoxCollider::SetSize>("size"),
                          Property<&BoxCollider::isTrigger, &BoxCollider::SetIsTrigger>("isTrigger")};
    }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 NearestPoint(const Vector3& point) const override;
    Vector3 ShapeCenter() const override { return boxCenter; }

private:
    Vector3 boxCenter = Vector3::zero();
    Vector3 boxSize = Vector3::one();
};

} // namespace engine
