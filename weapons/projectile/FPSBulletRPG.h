#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "weapons/firearm/BlastReach.h"
#include "weapons/projectile/FPSBullet.h"

namespace game {

// The rocket of the rocket launcher: flies as a bullet, and a hit (not on the shooter or an
// ignored tag) explodes it: every object within `maxExplosionRadius` whose tag the shooter may
// hurt takes the rocket's damage once (however many of its colliders the blast reaches), the
// explosion effect plays and bodies on `applyPhyForceLayer` are thrown. Each launch spends one
// RPGBullet prop.
class FPSBulletRPG : public FPSBullet {
public:
    static constexpr std::string_view typeName = "FPSBulletRPG";

    std::string bomFx; // explosion effect template
    float explosionForce = 0.0f;
    float maxExplosionRadius = 5.0f;
    float upwardsModifier = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    int32_t applyPhyForceLayer = -1;

    void UpdateState() override;
    void Update() override;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple_cat(FPSBullet::Fields(),
                              std::tuple{Field<&FPSBulletRPG::bomFx>("bomFx"),
                                         Field<&FPSBulletRPG::explosionForce>("explosionForce"),
                                         Field<&FPSBulletRPG::maxExplosionRadius>("maxExplosionRadius"),
                                         Field<&FPSBulletRPG::upwardsModifier>("upwardsModifier"),
                                         Field<&FPSBulletRPG::forceMode>("forceMode"),
                                         Field<&FPSBulletRPG::applyPhyForceLayer>("applyPhyForceLayer")});
    }

protected:
    virtual void Explode();
    virtual void ExplodeEffect();
    virtual void ApplyExplosionForce();

private:
    BlastReach collidersReached;
    std::vector<engine::Ref<engine::Collider>> colliders; // the last sphere query, kept warm
};

} // namespace game
