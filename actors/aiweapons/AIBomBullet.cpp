/*
 * Deals a blast's damage at once inside InitBullet and leaves boom, push and return to a
 * coroutine. Explode copies the stored value and name into one hit record, and ApplyExplosionForce
 * goes on from the same cached transform and radius until ResetBomb hands the object back. Awake
 * must have run before InitBullet, because the blast centre comes from the transform it caches.
 */
#include "actors/aiweapons/AIBomBullet.h"

#include "core/framework/pool/PoolManager.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Waits.h"

namespace game {

void AIBomBullet::Awake() {
    cacheTrans = transform();
}

void AIBomBullet::InitBullet(int32_t value, const std::string& type, const kit::Attacker& attacker) {
    damageValue = value;
    damageType = type;
    Explode(attacker);
}

void AIBomBullet::Explode(const kit::Attacker& attacker) {
    kit::DamageInfo hit;
    hit.sender = cacheTrans;
    hit.damageType = damageType;
    hit.killWeapon = static_cast<int32_t>(KillWeaponType::Bom);
    hit.value = damageValue;
    hit.activeRagdoll = false;
    hit.attacker = attacker;
    collidersReached.Damage(cacheTrans->position(), maxExplosionRadius, applyDamageLayer, hit,
                            maxExplosionRadius);
    explodCor = StartCoroutine(ApplyExplosionForce());
}

// The boom, the push, the return: one frame apart.
engine::Routine AIBomBullet::ApplyExplosionForce() {
    co_await engine::NextFrame();
    AIBlast::ShowEffect(cacheTrans->position());
    co_await engine::NextFrame();
    // full strength wherever the body is inside the radius
    collidersReached.Push(cacheTrans->position(), maxExplosionRadius, maxExplosionRadius, applyForceLayer,
                          explosionForce, upwardsModifier, forceMode);
    co_await engine::NextFrame();
    ResetBomb();
}

void AIBomBullet::ResetBomb() {
    StopCoroutine(explodCor);
    explodCor = {};
    // The list of reached objects must be emptied before the pool gets the bomb back, or its next
    // blast would skip objects this one had already damaged.
    collidersReached.Clear();
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
