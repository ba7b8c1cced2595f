#pragma once

#include <cstdint>
#include <string>

#include "actors/aiweapons/AIBlast.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/DamageInfo.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A bot's thrown grenade (templates `AIBulletGrenadeT` and `AIBulletGrenadeVB`), pooled with its
// rigid body. Released by a thrower (InitBullet), it arms its fuse at its first contact and,
// `timeToExplode` seconds later, damages every object on the thrower's damage layers inside its
// outer radius once with the same damage at any distance, shows its boom, pushes the bodies
// around it 0.1 s later with a force falling off between its two radii and goes back to its
// pool 0.1 s after the blast. Whatever happens it goes back `timeToDestroy` seconds after
// InitBullet, so a grenade that never lands does not lie about.
class AIGrenadeBullet : public engine::Behaviour {
public:
    static constexpr float BomWait = 0.1f; // seconds from the blast to the push and the return

    // authored
    float explosionForce = 10.0f;
    float minExplosionRadius = 1.0f; // metres of full push
    float maxExplosionRadius = 5.0f; // metres of damage and push
    float upwardsModifier = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    int32_t applyForceLayer = -1; // bodies that are pushed
    float timeToExplode = 5.0f;   // seconds of fuse after the first contact
    float timeToDestroy = 10.0f;  // seconds from InitBullet to the return, whatever happened
    bool normalizeTime = false;   // the fuse reports 0..1 instead of seconds

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using G = AIGrenadeBullet;
        return std::tuple{engine::Field<&G::explosionForce>("explosionForce"),
                          engine::Field<&G::minExplosionRadius>("minExplosionRadius"),
                          engine::Field<&G::maxExplosionRadius>("maxExplosionRadius"),
                          engine::Field<&G::upwardsModifier>("upwardsModifier"),
                          engine::Field<&G::forceMode>("forceMode"),
                          engine::Field<&G::applyForceLayer>("applyForceLayer"),
                          engine::Field<&G::timeToExplode>("timeToExplode"),
                          engine::Field<&G::timeToDestroy>("timeToDestroy"),
                          engine::Field<&G::normalizeTime>("normalizeTime")};
    }

    // events
    engine::Signal<> onInitTimer;
    engine::Signal<float> onUpdateTimer; // elapsed fuse seconds, or its fraction
    engine::Signal<> onExplode;

    // the throw
    kit::DamageInfo damage; // copied for every object hit
    std::string damageType;
    int32_t damageValue = 0;
    int32_t damageLayer = 0;
    bool inTimer = false; // the fuse runs or has run

    void Awake() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // Released by a thrower: the value and name of every hit, the layers that take damage and
    // who threw it; arms the safety return.
    void InitBullet(int32_t value, const std::string& type, int32_t hitLayer,
                    const kit::Attacker& attacker = {});
    // The fuse, at the first contact only.
    void StartTimer();
    void Explode();
    // The push at `distance`: full inside the inner radius, none at the outer one.
    float GetPercentageForce(float distance, float value) const;
    const AIBlast& blast() const { return collidersReached; }

private:
    engine::Routine FuseRoutine(float startTime);
    engine::Routine ApplyExplosionForce();
    engine::Routine DestroyBomb();
    engine::Routine CheckToDestroy();
    void ResetBomb();

    AIBlast collidersReached;
    engine::Ref<engine::Transform> cacheTrans;
    engine::Ref<engine::Rigidbody> cacheRigidbody;
    float destroyWait = 10.0f; // timeToDestroy, read at creation
    engine::Coroutine startCor;
    engine::Coroutine explodCor;
    engine::Coroutine destroyCor;
    engine::Coroutine checkDestroyCor;
};

} // namespace game
