#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/damage/DamageInfo.h"
#include "platform/kit/damage/TagList.h"
#include "weapons/firearm/BlastReach.h"

namespace game {

// How an explosive is set off.
enum class ExplosiveMethod : int32_t { remote = 0, timer = 1, remoteTimer = 2 };

// A thrown explosive (the hand grenade's body): a pooled physics body that explodes when its fuse
// runs out or when told to, damages every allowed object inside its outer radius once, with a
// linear fall-off from the inner radius, pushes the physics bodies there, shows its effect and
// goes back to its pool 0.1 s later. Made ready again by each InitBullet.
class FPSBulletExplode : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSBulletExplode";
    static constexpr float BomWait = 0.1f; // s from the blast to the push and the release

    // authored
    kit::DamageInfo damage; // template of every hit (value, kill weapon, attacker, ragdoll)
    std::string bomFx;      // template of the explosion effect
    float explosionForce = 0.0f;
    float minExplosionRadius = 0.0f; // m of full damage and force
    float maxExplosionRadius = 0.0f; // m beyond which nothing is hit
    float upwardsModifier = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    ExplosiveMethod method = ExplosiveMethod::timer;
    int32_t applyDamageLayer = 0;
    int32_t applyForceLayer = 0;
    kit::TagList applyDamageTags;
    std::vector<std::string> ignoreTags;
    float timeToExplode = 10.0f; // s
    engine::Ref<engine::TrailRenderer> trail;

    std::function<void()> onInitTimer;
    std::function<void()> onExplode;

    // state
    bool inTimer = false;
    std::string damageType;

    // Its physics body (one is made when the object has none).
    void Awake() override;
    // The listeners may lead back to this explosive: they are let go of.
    void OnDestroy() override;

    void InitBullet(const std::string& type);
    void SetRemoveMethod() { method = ExplosiveMethod::remote; }
    void SetTimerMethod(int32_t timer);
    void SetRemoveTimerMethod(int32_t timer);
    void ActiveExplosion();
    void StartTimer();
    void Explode();

    // `value` falling linearly from the inner radius (full) to the outer radius (none); full
    // inside the radius when the two radii are equal.
    float GetPercentageForce(float distance, float value) const;
    // The objects this blast has damaged.
    const BlastReach& Reached() const { return collidersReached; }

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&FPSBulletExplode::bomFx>("bomFx"),
                          Field<&FPSBulletExplode::explosionForce>("explosionForce"),
                          Field<&FPSBulletExplode::minExplosionRadius>("minExplosionRadius"),
                          Field<&FPSBulletExplode::maxExplosionRadius>("maxExplosionRadius"),
                          Field<&FPSBulletExplode::upwardsModifier>("upwardsModifier"),
                          Field<&FPSBulletExplode::forceMode>("forceMode"),
                          Field<&FPSBulletExplode::method>("method"),
                          Field<&FPSBulletExplode::applyForceLayer>("applyForceLayer"),
                          Field<&FPSBulletExplode::timeToExplode>("timeToExplode"),
                          Field<&FPSBulletExplode::trail, engine::FieldUse::RunTime>("trail")};
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ExplodeEffect();
    void ApplyExplosionForce();
    void DestroyBomb();
    void StopRoutines();
    void DamageOne(engine::Collider& collider, const engine::Vector3& center);
    engine::Routine FuseRoutine(float startTime);
    engine::Routine AfterBlastRoutine();

    BlastReach collidersReached{{}, {}};
    engine::Coroutine startCor;
    engine::Coroutine explodCor;
    engine::Ref<engine::Rigidbody> cacheRigidbody;
    std::vector<engine::Ref<engine::Collider>> found; // scratch of the sphere queries
};

} // namespace game
