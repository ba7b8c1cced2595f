/*
 * Replaces the bullet's hit handling with a blast: the inherited Fly moves the rocket, and a
 * target that is not ignored sets off Explode. That runs damage, then effect, then force, in this
 * order, because the last step may give the rocket back to its pool. Both sphere queries fill the
 * same collider buffer, so the damage loop must be done before the force step asks again.
 */
#include "weapons/projectile/FPSBulletRPG.h"

#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/ApplyDamage.h"

namespace game {

void FPSBulletRPG::UpdateState() {
    IAPHandle::CostProp(FPSPropType::RPGBullet, 1, false);
    FPSBullet::UpdateState();
    collidersReached.Launch(hitTags, ignoreTags);
}

void FPSBulletRPG::Update() {
    if (!isActive) {
        return;
    }
    engine::RaycastHit hit;
    if (Fly(hit)) {
        if (!hit.collider) {
            // Leaves previousPosition alone, so the next test covers this stretch again.
            return;
        }
        engine::Ref<engine::GameObject> target = hit.collider->gameObject();
        // Done before the ignore check: an ignored target is stepped past and the rocket flies on,
        // while a real hit explodes from this spot, 0.02 beyond the hit point.
        StepPast(hit.point);
        if (!IsIgnored(*target)) {
            // Drawn once per explosion, so every object in the blast is handed the same value,
            // whatever its distance.
            damage.value = BulletHits::DrawDamage(engine::Random::stream(), minDamage, maxDamage);
            damage.hitPosition = hit.point;
            startPosition = transform()->position();
            Explode();
        }
    }
    previousPosition = transform()->position();
}

void FPSBulletRPG::Explode() {
    const engine::Vector3 at = transform()->position();
    engine::Physics::OverlapSphere(at, maxExplosionRadius, colliders, hitLayer,
                                   engine::QueryTriggerInteraction::Collide);
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        engine::Ref<engine::GameObject> object = collider ? collider->gameObject() : nullptr;
        if (object && collidersReached.Admit(object.get(), object->tag())) {
            damage.receiver = object->transform();
            kit::ApplyDamage(object, damage);
        }
    }
    ExplodeEffect();
    ApplyExplosionForce();
}

void FPSBulletRPG::ExplodeEffect() {
    // Without an effect name, the damage and the force still go ahead.
    if (bomFx.empty()) {
        return;
    }
    engine::Ref<engine::GameObject> prefab = AssetsData::LoadTemplate(TemplateRef{bomFx});
    if (!prefab) {
        return;
    }
    engine::Ref<engine::GameObject> fx =
        PoolManager::SpawnObject(prefab, transform()->position(), engine::Quaternion::identity());
    if (engine::Ref<DelayReleaseObj> release = fx->GetComponent<DelayReleaseObj>()) {
        release->DelayRelease(false);
    }
}

void FPSBulletRPG::ApplyExplosionForce() {
    const engine::Vector3 at = transform()->position();
    engine::Physics::OverlapSphere(at, maxExplosionRadius, colliders, applyPhyForceLayer);
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        engine::Ref<engine::Rigidbody> body = collider ? collider->attachedRigidbody() : nullptr;
        if (body) {
            body->AddExplosionForce(explosionForce, at, maxExplosionRadius, upwardsModifier, forceMode);
        }
    }
    if (destroyOnCast) {
        ReleaseBullet();
    }
}

} // namespace game
