/*
 * Carries an explosive from arming to its return to the pool. InitBullet clears the previous use
 * and, in timer mode, lights the fuse; the remote modes wait for ActiveExplosion. Explode deals
 * the damage and shows the effect at once, then a second routine waits briefly, pushes the bodies
 * and releases the object. Both sphere queries share the `found` list, which each refills before
 * reading it.
 */
#include "weapons/grenade/FPSBulletExplode.h"

#include <cmath>

#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/ApplyDamage.h"

namespace game {

void FPSBulletExplode::Awake() {
    cacheRigidbody = GetComponent<engine::Rigidbody>();
    if (!cacheRigidbody) {
        cacheRigidbody = gameObject()->AddComponent<engine::Rigidbody>();
    }
}

void FPSBulletExplode::OnDestroy() {
    onInitTimer = nullptr;
    onExplode = nullptr;
}

void FPSBulletExplode::StopRoutines() {
    StopCoroutine(startCor);
    StopCoroutine(explodCor);
    startCor = {};
    explodCor = {};
}

void FPSBulletExplode::InitBullet(const std::string& type) {
    // A pooled body may still own routines from its last use; left running, they could detonate or
    // release it during the new one.
    StopRoutines();
    inTimer = false;
    collidersReached.Clear();
    damageType = type;
    // The method must be chosen before this call, because only the timer method lights its fuse
    // here.
    if (method == ExplosiveMethod::timer) {
        StartTimer();
    }
}

void FPSBulletExplode::SetTimerMethod(int32_t timer) {
    method = ExplosiveMethod::timer;
    timeToExplode = static_cast<float>(timer);
}

void FPSBulletExplode::SetRemoveTimerMethod(int32_t timer) {
    method = ExplosiveMethod::remoteTimer;
    timeToExplode = static_cast<float>(timer);
}

void FPSBulletExplode::ActiveExplosion() {
    // The timer method falls through both branches: its fuse already started in InitBullet.
    if (method == ExplosiveMethod::remoteTimer) {
        StartTimer();
    } else if (method == ExplosiveMethod::remote) {
        Explode();
    }
}

void FPSBulletExplode::StartTimer() {
    // A second call neither restarts nor shortens a burning fuse. In this class only InitBullet
    // clears the flag, so it also stays set after the blast.
    if (inTimer) {
        return;
    }
    if (onInitTimer) {
        onInitTimer();
    }
    inTimer = true;
    startCor = StartCoroutine(FuseRoutine(engine::Time::time()));
}

// Ends when the fuse has run out (and the blast has gone off) or with its host.
engine::Routine FPSBulletExplode::FuseRoutine(float startTime) {
    // `timeToExplode` is read again each frame, so changing it while the fuse burns moves the
    // moment of the blast.
    while (engine::Time::time() - startTime < timeToExplode) {
        co_await engine::NextFrame();
    }
    if (engine::IsAlive(gameObject())) {
        Explode();
    }
}

float FPSBulletExplode::GetPercentageForce(float distance, float value) const {
    return BlastFalloff(distance, minExplosionRadius, maxExplosionRadius, value);
}

void FPSBulletExplode::Explode() {
    if (onExplode) {
        onExplode();
    }
    // Built afresh for each blast from the tags as they stand now, so a thrower can set them after
    // the object is spawned.
    collidersReached = BlastReach(applyDamageTags.values(), ignoreTags);
    const engine::Vector3 center = transform()->position();
    // Body-part hit boxes are triggers while their body lives: the blast must find them.
    engine::Physics::OverlapSphere(center, maxExplosionRadius, found, applyDamageLayer,
                                   engine::QueryTriggerInteraction::Collide);
    for (const engine::Ref<engine::Collider>& collider : found) {
        // Damage dealt earlier in this loop may have destroyed a collider that is still in the
        // list.
        if (engine::IsAlive(collider)) {
            DamageOne(*collider, center);
        }
    }
    ExplodeEffect();
    explodCor = StartCoroutine(AfterBlastRoutine());
}

void FPSBulletExplode::DamageOne(engine::Collider& collider, const engine::Vector3& center) {
    const engine::Ref<engine::GameObject> target = collider.gameObject();
    // An object with several colliders appears several times in the query; this keeps it to one
    // hit and also filters by tag.
    if (!collidersReached.Admit(target.get(), target->tag())) {
        return;
    }
    // Works on a copy, so the changes made for one target don't leak into the template or the next
    // hit.
    kit::DamageInfo hit = damage;
    hit.sender = transform();
    hit.damageType = damageType;
    // Distance is measured to the nearest point of the collider's bounds, so a large target is
    // judged by its near side, not its centre.
    hit.hitPosition = collider.ClosestPointOnBounds(center);
    hit.receiver = target->transform();
    const float distance = engine::Vector3::Distance(center, hit.hitPosition);
    const float full = static_cast<float>(damage.value);
    // With radii 2 and 6 and 100 damage, a point 4.5 m away gets 37.5, cut to 37 below. It is also
    // beyond half the outer radius, 3 m, so the ragdoll flag is cleared.
    const float value = distance <= minExplosionRadius ? full : GetPercentageForce(distance, full);
    if (distance > maxExplosionRadius * 0.5f) {
        hit.activeRagdoll = false;
    }
    hit.value = static_cast<int32_t>(std::trunc(value));
    kit::ApplyMeleeDamage(target, hit, {});
}

void FPSBulletExplode::ExplodeEffect() {
    engine::Ref<engine::GameObject> prefab =
        bomFx.empty() ? nullptr : engine::Resources::Load<engine::GameObject>(bomFx);
    if (!prefab) {
        return;
    }
    engine::Ref<engine::GameObject> fx =
        PoolManager::SpawnObject(prefab, transform()->position(), engine::Quaternion::identity());
    if (auto release = fx->GetComponent<DelayReleaseObj>()) {
        release->DelayRelease(false);
    }
}

// Ends after the push and the release, or with its host.
engine::Routine FPSBulletExplode::AfterBlastRoutine() {
    // The push comes after the damage, so it acts on the bodies as they are once the hits have
    // been dealt.
    co_await engine::WaitForSeconds(BomWait);
    ApplyExplosionForce();
    DestroyBomb();
}

void FPSBulletExplode::ApplyExplosionForce() {
    const engine::Vector3 center = transform()->position();
    // Queried again with the force layer and at the present position, since objects may have moved
    // or gone during the wait.
    engine::Physics::OverlapSphere(center, maxExplosionRadius, found, applyForceLayer,
                                   engine::QueryTriggerInteraction::Collide);
    for (const engine::Ref<engine::Collider>& collider : found) {
        engine::Ref<engine::Rigidbody> body =
            engine::IsAlive(collider) ? collider->attachedRigidbody() : nullptr;
        // Static scenery has no rigidbody and can't be pushed.
        if (!body) {
            continue;
        }
        const float distance = engine::Vector3::Distance(center, collider->ClosestPointOnBounds(center));
        const float force =
            distance <= minExplosionRadius ? explosionForce : GetPercentageForce(distance, explosionForce);
        body->AddExplosionForce(force, center, maxExplosionRadius, upwardsModifier, forceMode);
    }
}

void FPSBulletExplode::DestroyBomb() {
    if (cacheRigidbody) {
        // Motion is cleared before the release, so the next throw from the pool starts from rest
        // instead of adding to the old speed.
        cacheRigidbody->SetVelocity(engine::Vector3::zero());
        cacheRigidbody->SetAngularVelocity(engine::Vector3::zero());
        cacheRigidbody->Sleep();
    }
    if (trail) {
        // Drops the old trail points, which would otherwise draw a streak to the next spawn
        // position.
        trail->Clear();
    }
    PoolManager::ReleaseObject(gameObject());
}

void FPSBulletExplode::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
