#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

// An upright capsule that moves only when told (Move) and slides along what it meets: walls stop
// it, walkable slopes (up to slopeLimit) carry it, steps up to stepOffset are climbed, and it
// stays `skinWidth` clear of surfaces. It is also a collider (on its object's layer) that rays
// hit and triggers notice. The capsule ignores the transform's rotation and scale; `center` is a
// world-axis offset from the transform's position. Height and centre may change every frame.
class CharacterController : public Collider {
public:
    CharacterController() = default;
    CharacterController(const CharacterController& other);

    // Moves by `motion` (metres, world space) and returns where it touched. isGrounded is whether
    // this move touched something below. A move shorter than minMoveDistance does nothing.
    CollisionFlags Move(const Vector3& motion);
    bool isGrounded() const { return grounded; }
    CollisionFlags collisionFlags() const { return lastFlags; }
    // The speed of the last move (its displacement over that frame's delta time), m/s.
    Vector3 velocity() const { return lastVelocity; }

    // shape
    float height() const { return capsuleHeight; }
    void SetHeight(float value);
    float radius() const { return capsuleRadius; }
    void SetRadius(float value);
    Vector3 center() const { return capsuleCenter; }
    void SetCenter(const Vector3& value);

    // movement rules
    float slopeLimit() const { return slopeLimitDegrees; }
    void SetSlopeLimit(float degrees) { slopeLimitDegrees = std::clamp(degrees, 0.0f, 90.0f); }
    float stepOffset() const { return step; }
    void SetStepOffset(float metres) { step = std::max(metres, 0.0f); }
    float skinWidth() const { return skin; }
    void SetSkinWidth(float metres) { skin = std::max(metres, 0.0001f); }
    float minMoveDistance() const { return minMove; }
    void SetMinMoveDistance(float metres) { minMove = std::max(metres, 0.0f); }

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        using C = CharacterController;
        return std::tuple{Property<&Collider::isTrigger, &Collider::SetIsTrigger>("isTrigger"),
                          Property<&C::radius, &C::SetRadius>("radius"),
                          Property<&C::height, &C::SetHeight>("height"),
                          Property<&C::center, &C::SetCenter>("center"),
                          Property<&C::slopeLimit, &C::SetSlopeLimit>("slopeLimit"),
                          Property<&C::stepOffset, &C::SetStepOffset>("stepOffset"),
                          Property<&C::skinWidth, &C::SetSkinWidth>("skinWidth"),
                          Property<&C::minMoveDistance, &C::SetMinMoveDistance>("minMoveDistance")};
    }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 NearestPoint(const Vector3& point) const override;
    Vector3 ShapeCenter() const override { return capsuleCenter; }
    bool IsController() const override { return true; }

private:
    struct Pass;
    Vector3 Slide(const Pass& pass, Vector3 position, Vector3 motion, CollisionFlags& flags);
    Vector3 Sweep(const Pass& pass, const Vector3& position, const Vector3& motion, CollisionFlags& flags,
                  bool& blocked, Vector3& normal);

    float capsuleHeight = 2.0f;
    float capsuleRadius = 0.5f;
    Vector3 capsuleCenter = Vector3::zero();
    float slopeLimitDegrees = 45.0f;
    float step = 0.3f;
    float skin = 0.08f;
    float minMove = 0.001f;

    bool grounded = false;
    CollisionFlags lastFlags = CollisionFlags::None;
    Vector3 lastVelocity;
};

} // namespace engine
