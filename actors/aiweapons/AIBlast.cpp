/*
 * Carries out a blast in separate steps: damage to what lies in reach, a push on rigid bodies, and
 * the visible effect. Damage notes each object in `reached`, so several calls on one blast hit an
 * object only once; Push neither reads nor changes that list.
 */
#include "actors/aiweapons/AIBlast.h"

#include <algorithm>

#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "weapons/firearm/BlastReach.h"

namespace game {

// Compares addresses, so two objects count as the same only when they are one object.
bool AIBlast::HasReached(const engine::GameObject& object) const {
    return std::find(reached.begin(), reached.end(), &object) != reached.end();
}

void AIBlast::Damage(const engine::Vector3& center, float radius, int32_t layers, const kit::DamageInfo& hit,
                     float ragdollRadius) {
    auto found = engine::ScratchLists<engine::Ref<engine::Collider>>::Shared().Take();
    engine::Physics::OverlapSphere(center, radius, *found, layers, engine::QueryTriggerInteraction::Ignore);
    for (const engine::Ref<engine::Collider>& collider : *found) {
        // Tested at each turn, as the hits applied earlier in this loop may have destroyed a
        // collider still in the list.
        if (!engine::IsAlive(collider) || HasReached(collider->owner())) {
            continue;
        }
        // Noted before the damage is applied, so the object already counts as reached while its
        // hit is handled. An object with two colliders is hit once, through the one listed first.
        reached.push_back(&collider->owner());
        // Each receiver gets its own copy, so a hit position or a cleared ragdoll flag does not
        // carry over to the next.
        kit::DamageInfo copy = hit;
        copy.hitPosition = collider->ClosestPointOnBounds(center);
        copy.receiver = collider->transform();
        // Only ever clears the flag. With a radius of 5 and a ragdoll radius of 3, an object 4
        // away takes damage but is not made limp by this hit.
        if (engine::Vector3::Distance(copy.hitPosition, center) > ragdollRadius) {
            copy.activeRagdoll = false;
        }
        kit::ApplyDamage(collider->gameObject(), copy);
    }
}

void AIBlast::Push(const engine::Vector3& center, float minRadius, float maxRadius, int32_t layers,
                   float force, float upwardsModifier, engine::ForceMode mode) {
    auto found = engine::ScratchLists<engine::Ref<engine::Collider>>::Shared().Take();
    engine::Physics::OverlapSphere(center, maxRadius, *found, layers,
                                   engine::QueryTriggerInteraction::Ignore);
    for (const engine::Ref<engine::Collider>& collider : *found) {
        if (!engine::IsAlive(collider)) {
            continue;
        }
        // Looks on the collider's own object only, so each limb with a body and collider is pushed
        // by itself.
        engine::Ref<engine::Rigidbody> body = collider->GetComponent<engine::Rigidbody>();
        if (!body) {
            continue;
        }
        // Measured to the nearest point of the collider's bounds, not its centre, so a large
        // object is pushed according to its closest side.
        const float distance = engine::Vector3::Distance(center, collider->ClosestPointOnBounds(center));
        body->AddExplosionForce(BlastFalloff(distance, minRadius, maxRadius, force), center, maxRadius,
                                upwardsModifier, mode);
    }
}

void AIBlast::ShowEffect(const engine::Vector3& position) {
    // Without the asset table or the template the blast just shows nothing; damage and push do not
    // depend on it.
    if (!AssetsData::Prefabs) {
        return;
    }
    engine::Ref<engine::GameObject> prefab =
        AssetsData::LoadTemplate(AssetsData::Prefabs->shooterAssets.FxGrenadeBoom.prefab);
    if (!prefab) {
        return;
    }
    engine::Ref<engine::GameObject> effect =
        PoolManager::SpawnObject(prefab, position, engine::Quaternion::identity());
    // The effect comes from the pool, and this component is what is asked to hand it back later.
    if (auto release = effect->GetComponent<DelayReleaseObj>()) {
        release->DelayRelease(false);
    }
}

} // namespace game
