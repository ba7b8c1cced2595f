#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/kit/combat/ProjectileBase.h"
#include "weapons/firearm/BulletHits.h"

namespace game {

// The player's pooled projectile: flies straight along its forward at `velocity` units per
// second, finds hits by a line test over the whole stretch since the last frame (0.5 ahead of
// the new position), damages each collider once with a value drawn in [minDamage, maxDamage),
// pushes the first pushable body, leaves up to `maxDecalCount` decals, and goes back to its
// pool on a damaging hit (unless it penetrates) or after `autoReleaseTime` seconds of flight.
// Its damage record (the kit's) is the template's; the firearm sets who fired it at launch.
class FPSBullet : public kit::ProjectileBase {
public:
    static constexpr std::string_view typeName = "FPSBullet";

    bool destroyOnCast = true;
    float autoReleaseTime = 3.0f; // seconds
    float forceMultiplier = 50.0f;
    int32_t maxDecalCount = 2;
    int32_t applyFouceLayer = -1;
    // Units per second along the forward (the kit's velocity vector is not used by this shot).
    float velocity = 580.0f;
    int32_t hitLayer = -1;
    std::vector<std::string> ignoreTags;
    std::vector<std::string> hitTags;
    engine::Ref<engine::Transform> shooterTransform; // its hierarchy is never hit

    // A launch from where the shot stands: the flight starts afresh.
    virtual void UpdateState();
    // Back to the pool; nothing when already released.
    void ForceReleaseBullet() { ReleaseBullet(); }
    bool IsActive() const { return isActive; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&FPSBullet::destroyOnCast>("destroyOnCast"),
                          Field<&FPSBullet::autoReleaseTime>("autoReleaseTime"),
                          Field<&FPSBullet::forceMultiplier>("forceMultiplier"),
                          Field<&FPSBullet::maxDecalCount>("maxDecalCount"),
                          Field<&FPSBullet::applyFouceLayer>("applyFouceLayer"),
                          Field<&FPSBullet::velocity>("velocity"),
                          Field<&FPSBullet::hitLayer>("hitLayer"),
                          Field<&FPSBullet::shooterTransform, engine::FieldUse::RunTime>("shooterTransform")};
    }

protected:
    // One frame of flight; answers the hit of this frame's line test, if any.
    bool Fly(engine::RaycastHit& hit);
    virtual void AutoRelease();
    virtual void ReleaseBullet();
    void Release() override { ReleaseBullet(); }
    bool IsIgnored(const engine::GameObject& target) const;
    // Moves just past the hit point and starts the next stretch there.
    void StepPast(const engine::Vector3& point);
    // Gives the object back to its pool (or hides it when it was not spawned from one).
    void ReturnToPool();

    bool isActive = false;
    float releaseDt = 0.0f;
    engine::Vector3 startPosition;
    engine::Vector3 previousPosition;

private:
    BulletHits hits{2};
};

} // namespace game
