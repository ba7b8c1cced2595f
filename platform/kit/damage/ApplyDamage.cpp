/*
 * Routes a hit from the struck object to whatever takes damage there. Both entry points look for a
 * body part first and fall back to a health component, which gets the hit unscaled. A true result
 * means a receiver was found, not that health was lost, since a part may still ignore the hit.
 */
#include "platform/kit/damage/ApplyDamage.h"

#include "platform/engine/core/Transform.h"

#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace kit {

namespace {

// The first live T on `object` or its ancestors, found without the engine's lookup lists, so a
// hit allocates nothing.
template <class T> engine::Ref<T> FindInParents(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr;) {
        for (const engine::Ref<engine::Component>& component : at->components()) {
            // The cast also matches derived classes, so a search for HealthControllerBase finds an
            // AIControllerBase.
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !typed->IsDestroyed()) {
                return engine::Ref<T>::From(typed);
            }
        }
        engine::Ref<engine::Transform> parent = at->transformRef().parent();
        at = parent ? &parent->owner() : nullptr;
    }
    return {};
}

} // namespace

bool ApplyDamage(const engine::Ref<engine::GameObject>& target, const DamageInfo& damage) {
    if (!target) {
        return false;
    }
    // The whole parent chain is searched for a part before health is considered, so a part on a
    // distant ancestor wins over a nearer health component.
    if (auto part = FindInParents<BodyPartDamageReceiver>(*target)) {
        part->TakeDamage(damage);
        return true;
    }
    if (auto health = FindInParents<HealthControllerBase>(*target)) {
        DamageInfo copy = damage;
        // A body part names itself as receiver; on this path it has to be filled in here.
        copy.receiver = health->transform();
        health->TakeDamage(copy);
        return true;
    }
    return false;
}

bool ApplyMeleeDamage(const engine::Ref<engine::GameObject>& target, const DamageInfo& damage,
                      const engine::Ref<engine::GameObject>& attacker) {
    if (!target) {
        return false;
    }
    if (auto part = FindInParents<BodyPartDamageReceiver>(*target)) {
        part->OnReceiveAttack(damage, attacker);
        return true;
    }
    return ApplyDamage(target, damage);
}

} // namespace kit
