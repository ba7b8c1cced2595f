#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/kit/combat/ProjectileBase.h"

namespace engine {
class TrailRenderer;
}

namespace game {

// A bot gun's bullet, pooled (template `AIBulletShooter`). Armed by its weapon for each shot
// (UpdateState), it flies along its forward and line-casts the stretch of each frame plus half a
// metre. Its own shooter and ignored tags are passed through from 2 cm beyond the hit point; any
// other hit takes the bullet's full maximum damage and, with destroyOnHit, ends the flight.
// A bullet that flies on goes on from 2 cm inside what it hit, and a cast that starts inside a
// collider does not report it, so one collider is hit once. It goes back to its pool after
// `bulletReleaseTime` or at the hit that ends it, once per firing.
class AIShooterBullet : public kit::ProjectileBase {
public:
    // set by the weapon on every shot
    float bulletReleaseTime = 3.0f; // seconds
    bool applyFouceToTarget = false;
    bool CanDecalFrequency = false; // this bullet's hits make decals
    engine::Ref<engine::Transform> shooter;
    engine::Vector3 startPosition;
    // authored
    engine::Ref<engine::TrailRenderer> trailRender; // cleared at release
    float bulletMoveSpeed = 1.0f;                   // metres per second
    // flight
    engine::RaycastHit hitInfo; // the last hit of the line test
    engine::Ref<engine::Transform> cacheTrans;
    engine::Vector3 previousPosition;
    float releaseDt = 0.0f; // seconds since firing
    bool isActive = false;  // from UpdateState to ReleaseBullet

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using B = AIShooterBullet;
        return std::tuple_cat(ProjectileBase::Fields(),
                              std::tuple{engine::Field<&B::trailRender>("trailRender"),
                                         engine::Field<&B::bulletMoveSpeed>("bulletMoveSpeed")});
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Arms a bullet just taken from the pool at its muzzle pose.
    void UpdateState();
    // The life-time check of this frame; true when the bullet was released.
    bool AutoRelease();
    // Back to the pool; nothing when already released.
    void ReleaseBullet();

protected:
    void Release() override { ReleaseBullet(); }

private:
    // Passes its own shooter and ignored tags.
    bool PassesThrough(const engine::RaycastHit& hit) const;
    void HitTarget(const engine::Vector3& forward);
};

} // namespace game
