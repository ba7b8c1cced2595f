#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/DamageInfo.h"
#include "platform/kit/damage/TagList.h"

namespace kit {

class ProjectileBase;

// A body's gun (on its weapon model): a clip of rounds, a fire interval inside a burst and a
// reload time. Shoot spends a round, stamps the record's sender and calls ShootBullet once;
// the game's bot guns override ShootBullet (rays, spread, rolls). The base shot is a plain
// hit-scan ray from the muzzle to the aim point on the damage layers.
class ShooterWeaponBase : public engine::Behaviour {
public:
    int32_t clipSize = 30;
    int32_t ammo = 30;
    float fireInterval = 0.1f; // seconds between shots of a burst
    float reloadTime = 2.0f;   // seconds
    float range = 100.0f;      // metres
    float noiseRange = 30.0f;  // how far its shots are heard
    int32_t damageLayers = -1;
    TagList ignoreTags;
    DamageInfo damage;                     // what each shot carries (value, name, kill weapon)
    engine::Ref<engine::Transform> muzzle; // where shots leave (the weapon itself when unset)
    // projectiles, for guns whose ShootBullet fires them (the base's ray uses `damage` alone)
    int32_t projectilesPerShot = 1;
    float dispersion = 0.0f; // metres a projectile may stray sideways at dropOffEnd
    int32_t minDamage = 10;
    int32_t maxDamage = 10;
    float dropOffStart = 30.0f; // metres of full damage
    float dropOffEnd = 100.0f;  // metres at which the fall-off ends
    // Raised with each projectile a shot creates.
    engine::Signal<const engine::Ref<ProjectileBase>&> onProjectileCreated;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using S = ShooterWeaponBase;
        return std::tuple{engine::Field<&S::clipSize>("clipSize"),
                          engine::Field<&S::ammo>("ammo"),
                          engine::Field<&S::fireInterval>("fireInterval"),
                          engine::Field<&S::reloadTime>("reloadTime"),
                          engine::Field<&S::range>("range"),
                          engine::Field<&S::noiseRange>("noiseRange"),
                          engine::Field<&S::muzzle>("muzzle"),
                          engine::Field<&S::projectilesPerShot>("projectilesPerShot"),
                          engine::Field<&S::dispersion>("dispersion"),
                          engine::Field<&S::minDamage>("minDamage"),
                          engine::Field<&S::maxDamage>("maxDamage"),
                          engine::Field<&S::dropOffStart>("dropOffStart"),
                          engine::Field<&S::dropOffEnd>("dropOffEnd")};
    }

    bool HasAmmo() const { return ammo > 0; }
    bool CanShootNow() const;
    // One shot at `aimPosition`; false without ammunition or inside the fire interval.
    bool Shoot(const engine::Vector3& aimPosition, const engine::Ref<engine::Transform>& shooter);
    void Reload() { ammo = clipSize; }

protected:
    virtual void ShootBullet(const engine::Vector3& aimPosition);
    engine::Vector3 MuzzlePosition() const;

private:
    float nextShotTime = 0.0f;
};

} // namespace kit
