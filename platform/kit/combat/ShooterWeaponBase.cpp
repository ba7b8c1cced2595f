/*
 * Fires a weapon's rounds: Shoot checks ammunition and interval, spends the round, and leaves the
 * hit itself to the virtual ShootBullet. An override therefore keeps the ammunition count, the
 * timing and the noise.
 */
#include "platform/kit/combat/ShooterWeaponBase.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "platform/kit/perception/Noise.h"

namespace kit {

bool ShooterWeaponBase::CanShootNow() const {
    return HasAmmo() && engine::Time::time() >= nextShotTime;
}

bool ShooterWeaponBase::Shoot(const engine::Vector3& aimPosition,
                              const engine::Ref<engine::Transform>& shooter) {
    if (!CanShootNow()) {
        return false;
    }
    --ammo;
    // With an interval of 0.1, a shot at time 5.0 blocks the next until 5.1.
    nextShotTime = engine::Time::time() + fireInterval;
    // Set before ShootBullet, which copies the record into each hit.
    damage.sender = shooter ? shooter : transform();
    ShootBullet(aimPosition);
    // The noise goes out whether or not the bullet struck something.
    NoiseListener::Emit({MuzzlePosition(), NoiseType::Gunshot, noiseRange, damage.sender});
    return true;
}

engine::Vector3 ShooterWeaponBase::MuzzlePosition() const {
    return muzzle ? muzzle->position() : transform()->position();
}

void ShooterWeaponBase::ShootBullet(const engine::Vector3& aimPosition) {
    const engine::Vector3 from = MuzzlePosition();
    const engine::Vector3 direction = (aimPosition - from).normalized();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, direction, hit, range, damageLayers,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    auto struck = hit.gameObject();
    // An ignored object still stops the ray; nothing behind it is hit.
    if (!struck || ignoreTags.Contains(struck->tag())) {
        return;
    }
    DamageInfo shot = damage;
    shot.hitPosition = hit.point;
    shot.direction = direction;
    ApplyDamage(struck, shot);
}

} // namespace kit
