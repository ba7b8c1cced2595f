/*
 * Runs a thrown grenade as a chain of coroutines: the first contact starts the fuse, the fuse ends
 * in Explode, and Explode starts one routine for the push and one for the return. InitBullet
 * starts a separate timer that ends in the same ResetBomb. ResetBomb stops all four, so no routine
 * of one throw runs on into the next use of the pooled object.
 */
#include "actors/aiweapons/AIGrenadeBullet.h"

#include "core/framework/pool/PoolManager.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/routine/Waits.h"
#include "weapons/firearm/BlastReach.h"

namespace game {

void AIGrenadeBullet::Awake() {
    cacheTrans = transform();
    cacheRigidbody = GetComponent<engine::Rigidbody>();
    destroyWait = timeToDestroy;
}

void AIGrenadeBullet::InitBullet(int32_t value, const std::string& type, int32_t hitLayer,
                                 const kit::Attacker& attacker) {
    // The pooled object still has this flag set from its last throw; unless it is lowered,
    // StartTimer would ignore the new throw's first contact.
    inTimer = false;
    damageType = type;
    damageValue = value;
    damageLayer = hitLayer;
    damage.attacker = attacker;
    StopCoroutine(checkDestroyCor);
    checkDestroyCor = StartCoroutine(CheckToDestroy());
}

void AIGrenadeBullet::OnCollisionEnter(engine::Collision& collision) {
    (void)collision;
    StartTimer();
}

void AIGrenadeBullet::StartTimer() {
    if (inTimer) {
        return;
    }
    onInitTimer.Invoke();
    inTimer = true;
    startCor = StartCoroutine(FuseRoutine(engine::Time::time()));
}

// Ends with the blast, or when the grenade is released first.
engine::Routine AIGrenadeBullet::FuseRoutine(float startTime) {
    co_await engine::NextFrame();
    float elapsed = engine::Time::time() - startTime;
    // With a fuse of 5 s and 2 s elapsed, listeners get 2, or 0.4 when normalized. A fuse of zero
    // skips the loop, so the division never sees it.
    while (elapsed < timeToExplode) {
        onUpdateTimer.Invoke(normalizeTime ? elapsed / timeToExplode : elapsed);
        co_await engine::NextFrame();
        elapsed = engine::Time::time() - startTime;
    }
    if (engine::IsAlive(gameObject())) {
        onUpdateTimer.Invoke(normalizeTime ? 1.0f : timeToExplode);
        Explode();
    }
}

void AIGrenadeBullet::Explode() {
    onExplode.Invoke();
    kit::DamageInfo hit = damage;
    hit.sender = cacheTrans;
    hit.damageType = damageType;
    hit.killWeapon = static_cast<int32_t>(KillWeaponType::M67);
    hit.value = damageValue;
    // The last argument halves the ragdoll reach: with a radius of 5 m, objects beyond 2.5 m take
    // the damage without ragdolling.
    collidersReached.Damage(cacheTrans->position(), maxExplosionRadius, damageLayer, hit,
                            maxExplosionRadius * 0.5f);
    AIBlast::ShowEffect(cacheTrans->position());
    // Both routines wait the same 0.1 s and ResetBomb stops the push, so the push is started ahead
    // of the return.
    explodCor = StartCoroutine(ApplyExplosionForce());
    destroyCor = StartCoroutine(DestroyBomb());
}

float AIGrenadeBullet::GetPercentageForce(float distance, float value) const {
    return BlastFalloff(distance, minExplosionRadius, maxExplosionRadius, value);
}

engine::Routine AIGrenadeBullet::ApplyExplosionForce() {
    co_await engine::WaitForSeconds(BomWait);
    collidersReached.Push(cacheTrans->position(), minExplosionRadius, maxExplosionRadius, applyForceLayer,
                          explosionForce, upwardsModifier, forceMode);
}

engine::Routine AIGrenadeBullet::DestroyBomb() {
    co_await engine::WaitForSeconds(BomWait);
    ResetBomb();
}

engine::Routine AIGrenadeBullet::CheckToDestroy() {
    co_await engine::WaitForSeconds(destroyWait);
    ResetBomb();
}

void AIGrenadeBullet::ResetBomb() {
    StopCoroutine(startCor);
    StopCoroutine(explodCor);
    StopCoroutine(destroyCor);
    StopCoroutine(checkDestroyCor);
    collidersReached.Clear();
    // The launch adds a velocity change to whatever the body already has, so speed left over here
    // would bend the next throw.
    if (cacheRigidbody) {
        cacheRigidbody->SetVelocity(engine::Vector3::zero());
        cacheRigidbody->SetAngularVelocity(engine::Vector3::zero());
        cacheRigidbody->Sleep();
    }
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
