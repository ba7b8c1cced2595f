/*
 * Runs a barrel from its level record to its removal. Init copies the record and listens for the
 * health component's death; that death, or a direct call, leads to Explode, which deals damage at
 * once, spawns the effect and starts two delayed routines for the push and the removal. The
 * exploded flag lets this sequence run once per Init. Damage and push share one falloff function
 * and one scratch list of colliders, which each of them empties when done.
 */
#include "actors/obstacles/ObstacleBomb.h"

#include <algorithm>

#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "data/enums/KillWeaponType.h"
#include "data/level/LevelObstacleData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/routine/Waits.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game {

using engine::Mathf;

namespace {
constexpr float BlastStepSeconds = 0.1f; // from the blast to the push, and to the removal
}

kit::HealthControllerBase* ObstacleBomb::HealthController() {
    // Looked up on first use and then kept. A failed lookup is not remembered, so a health
    // component added later is still found; until then the result is null and callers have to
    // check it.
    if (!healthCtrl) {
        healthCtrl = GetComponent<kit::HealthControllerBase>();
    }
    return healthCtrl.get();
}

void ObstacleBomb::SetTagNames(std::vector<std::string> names) {
    applyDamageTags.Clear();
    for (std::string& name : names) {
        applyDamageTags.Add(std::move(name));
    }
}

void ObstacleBomb::Init(const LevelObstacleData& record) {
    // Taken over before the health check, so a barrel without a health component still has its
    // damage and can be set off by calling Explode directly.
    bombDamage = record.explodDamage;
    health = record.health;
    exploded = false;
    kit::HealthControllerBase* healthComponent = HealthController();
    if (healthComponent == nullptr) {
        return;
    }
    if (health > 0) {
        healthComponent->isImmortal = false;
        // The maximum has to be set before ResetHealth, which fills the health up to it.
        healthComponent->maxHealth = static_cast<float>(health);
        healthComponent->ResetHealth();
        // Removing before adding keeps a single registration when Init runs again on the same
        // barrel.
        healthComponent->onDead.RemoveListener(this, &ObstacleBomb::TriggerExplod);
        healthComponent->onDead.AddListener(this, &ObstacleBomb::TriggerExplod);
    } else {
        // Zero or negative health means that damage cannot kill the barrel, so its death never
        // sets it off.
        healthComponent->isImmortal = true;
    }
}

void ObstacleBomb::TriggerExplod(const engine::Ref<engine::GameObject>& dead) {
    (void)dead;
    if (kit::HealthControllerBase* healthComponent = HealthController()) {
        healthComponent->onDead.RemoveListener(this, &ObstacleBomb::TriggerExplod);
    }
    Explode();
}

void ObstacleBomb::Explode() {
    if (exploded) {
        return;
    }
    // Set before any damage is dealt: the blast can reach the barrel itself or come back through
    // its death event, and the nested call then returns at the check above.
    exploded = true;
    if (bombDamage > 0) {
        DamageAround();
    }
    ExplodeEffect();
    if (explosionForce > 0.0f) {
        explodCor = StartCoroutine(PushAround());
    }
    // Waits as long as PushAround, which is started first because it still needs this object's
    // transform.
    destroyCor = StartCoroutine(RemoveSelf());
}

void ObstacleBomb::DamageAround() {
    const engine::Vector3 centre = transform()->position();
    engine::Physics::OverlapSphere(centre, maxExplosionRadius, found, applyDamageLayer);
    for (const engine::Ref<engine::Collider>& collider : found) {
        if (!collider) {
            continue;
        }
        engine::Ref<engine::GameObject> object = collider->gameObject();
        // An object with several colliders is hit once, through the first of them in the overlap
        // result; that collider alone decides the distance and so the damage.
        if (!applyDamageTags.Contains(object->tag()) ||
            std::find(collidersReached.begin(), collidersReached.end(), object) != collidersReached.end()) {
            continue;
        }
        collidersReached.push_back(object);
        kit::DamageInfo damage;
        damage.sender = transform();
        damage.damageType = damageType;
        damage.attacker = kit::Attacker::Player();
        damage.killWeapon = static_cast<int32_t>(KillWeaponType::Oil);
        damage.hitPosition = collider->ClosestPointOnBounds(centre);
        damage.receiver = collider->transform();
        const float d = (damage.hitPosition - centre).magnitude();
        const float value = d <= minExplosionRadius ? static_cast<float>(bombDamage)
                                                    : GetPercentageForce(d, static_cast<float>(bombDamage));
        // Near the rim this can reach 0: with 80 damage and radii 1 and 5, a distance of 4.99
        // gives 0.2, which becomes 0.
        damage.value = static_cast<int32_t>(value); // truncated toward zero
        kit::ApplyDamage(object, damage);
    }
    found.clear();
}

float ObstacleBomb::GetPercentageForce(float d, float value) const {
    const float span = maxExplosionRadius - minExplosionRadius;
    // Equal or reversed radii leave no falloff zone; returning 0 here also avoids dividing by zero
    // below.
    if (span <= 0.0f) {
        return 0.0f;
    }
    // The distance travelled into the falloff zone. With radii 1 and 5 and d = 3, span is 4 and
    // past is 2, so half of the value remains: 40 of 80. At 5 or beyond nothing remains, and at 1
    // or less the full value does.
    const float past = Mathf::Clamp(std::min(maxExplosionRadius, d) - minExplosionRadius, 0.0f, span);
    return Mathf::Clamp(span - past, 0.0f, span) / span * 100.0f * 0.01f * value;
}

void ObstacleBomb::ExplodeEffect() {
    if (!bombFx) {
        return;
    }
    auto effect = PoolManager::SpawnObject(bombFx, transform()->position(), transform()->rotation());
    if (!effect) {
        return;
    }
    // The effect goes back by its own delayed release; one without this component is not released
    // from here.
    if (auto release = effect->GetComponent<DelayReleaseObj>()) {
        release->DelayRelease(false);
    }
}

engine::Routine ObstacleBomb::PushAround() {
    co_await engine::WaitForSeconds(BlastStepSeconds);
    const engine::Vector3 centre = transform()->position();
    engine::Physics::OverlapSphere(centre, maxExplosionRadius, found, applyForceLayer);
    for (const engine::Ref<engine::Collider>& collider : found) {
        // Colliders without a rigid body, such as fixed scenery, are skipped.
        engine::Ref<engine::Rigidbody> body = collider ? collider->attachedRigidbody() : nullptr;
        if (!body) {
            continue;
        }
        const float d = (collider->ClosestPointOnBounds(centre) - centre).magnitude();
        const float force = d <= minExplosionRadius ? explosionForce : GetPercentageForce(d, explosionForce);
        body->AddExplosionForce(force, centre, maxExplosionRadius, upwardsModifier, forceMode);
    }
    found.clear();
}

engine::Routine ObstacleBomb::RemoveSelf() {
    co_await engine::WaitForSeconds(BlastStepSeconds);
    engine::Object::Destroy(gameObject());
}

} // namespace game
