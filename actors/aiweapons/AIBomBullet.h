#pragma once

#include <cstdint>
#include <string>

#include "actors/aiweapons/AIBlast.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/damage/DamageInfo.h"

namespace game {

// A suicide bomber's blast (template `AIBulletBom`), pooled. InitBullet damages every object on
// its damage layers inside its radius once, without ragdolls, at once; the boom follows one
// frame later, the push at full strength the frame after, and the blast goes back to its pool
// in the third frame.
class AIBomBullet : public engine::Behaviour {
public:
    // authored
    float explosionForce = 10.0f;
    float maxExplosionRadius = 4.0f; // metres of damage and push
    float upwardsModifier = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    int32_t applyDamageLayer = 0; // objects that take damage
    int32_t applyForceLayer = -1; // bodies that are pushed

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using B = AIBomBullet;
        return std::tuple{engine::Field<&B::explosionForce>("explosionForce"),
                          engine::Field<&B::maxExplosionRadius>("maxExplosionRadius"),
                          engine::Field<&B::upwardsModifier>("upwardsModifier"),
                          engine::Field<&B::forceMode>("forceMode"),
                          engine::Field<&B::applyDamageLayer>("applyDamageLayer"),
                          engine::Field<&B::applyForceLayer>("applyForceLayer")};
    }

    std::string damageType;
    int32_t damageValue = 0;

    void Awake() override;
    // The blast, from the bomber (its name and, for kill credit, who it is).
    void InitBullet(int32_t value, const std::string& type, const kit::Attacker& attacker = {});
    const AIBlast& blast() const { return collidersReached; }

private:
    void Explode(const kit::Attacker& attacker);
    engine::Routine ApplyExplosionForce();
    void ResetBomb();

    AIBlast collidersReached;
    engine::Ref<engine::Transform> cacheTrans;
    engine::Coroutine explodCor;
};

} // namespace game
