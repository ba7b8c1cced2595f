#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// The base of the shapes the physics world knows: it takes part while it is enabled and its
// object is active, on its object's layer. A collider on an object with a Rigidbody moves with
// that body; any other collider is static (it follows its transform when the transform moves).
// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and blocks nothing.
class Collider : public Behaviour {
public:
    Collider();
    // Copies the settings; the copy joins the world on its own when it is enabled.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);

    // The body this collider moves with, or none.
    Ref<Rigidbody> attachedRigidbody() const;
    // World-space box around the shape (its centre at the transform when not in the world).
    Bounds bounds() const;
    // The point of the collider nearest to `point` (the point itself when inside); a mesh collider
    // answers with its bounds.
    Vector3 ClosestPoint(const Vector3& point) const { return NearestPoint(point); }
    Vector3 ClosestPointOnBounds(const Vector3& point) const { return bounds().ClosestPoint(point); }

    void OnEnable() override;
    void OnDisable() override;

    // world bookkeeping (used only inside the physics folder)
    struct Proxy;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Property<&Collider::isTrigger, &Collider::SetIsTrigger>("isTrigger")};
    }

protected:
    friend class PhysicsWorld;
    // A new Bullet shape for this collider at the given world scale, centred on its own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Offset of the shape's origin from the transform, in the transform's local space.
    virtual Vector3 ShapeCenter() const { return Vector3::zero(); }
    // The exact nearest point of the shape in world space (bounds by default).
    virtual Vector3 NearestPoint(const Vector3& point) const { return ClosestPointOnBounds(point); }
    // True for a character controller (it moves itself and counts as a moving body for triggers).
    virtual bool IsController() const { return false; }
    // Settings changed: the world rebuilds the shape before its next step or query.
    void ShapeChanged();
    // Stores a shape setting; only a different value rebuilds the shape (exact comparison, so a
    // setter called every frame with the same value costs nothing).
    template <typename T> void SetShapeSetting(T& setting, const T& value) {
        if (!Identical(setting, value)) {
            setting = value;
            ShapeChanged();
        }
    }

private:
    static bool Identical(float a, float b) { return a == b; }
    static bool Identical(int32_t a, int32_t b) { return a == b; }
    static bool Identical(const Vector3& a, const Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }

    bool trigger = false;

    std::unique_ptr<Proxy> proxy; // not copied
    // Colliders the physics step never pairs with this one (each side lists the other); kept
    // while either is disabled, dropped when either is destroyed. Not copied.
    std::vector<Collider*> ignored;
};

} // namespace engine
