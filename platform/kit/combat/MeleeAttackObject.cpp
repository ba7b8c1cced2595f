/*
 * Turns trigger contacts into melee damage while a strike is live. SetActiveDamage opens a strike
 * by enabling the colliders and supplying the list of characters already hit; OnTriggerEnter
 * filters each contact against that list, the body itself and the hit tags before applying damage.
 */
#include "platform/kit/combat/MeleeAttackObject.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace kit {

void MeleeAttackObject::Awake() {
    hitBoxes = GetComponents<engine::Collider>();
    for (const auto& box : hitBoxes) {
        box->SetIsTrigger(true);
        // The boxes start disabled, so touching a body does nothing until a strike enables them.
        box->SetEnabled(false);
    }
}

void MeleeAttackObject::SetActiveDamage(bool value, Struck strike) {
    live = value;
    // A live strike has a list in every case, passed in or new, which lets OnTriggerEnter use it
    // after checking only `live`.
    struck = value ? (strike ? std::move(strike) : std::make_shared<std::vector<const engine::Object*>>())
                   : nullptr;
    for (const auto& box : hitBoxes) {
        if (box) {
            box->SetEnabled(value);
        }
    }
}

void MeleeAttackObject::SetHitTags(const std::vector<std::string>& tags) {
    hitTags.Clear();
    for (const std::string& tag : tags) {
        hitTags.Add(tag);
    }
}

// Characters are told apart by their health components, not by their roots: pooled bodies all
// hang under the pool's one root.
void MeleeAttackObject::OnTriggerEnter(engine::Collider& other) {
    if (!live) {
        return;
    }
    const engine::Ref<HealthControllerBase> victim =
        other.gameObject()->GetComponentInParent<HealthControllerBase>();
    const engine::Ref<HealthControllerBase> self = GetComponentInParent<HealthControllerBase>();
    // Contacts without a health component above them, such as walls, end here.
    if (!victim || victim == self) {
        return;
    }
    if (!hitTags.empty() && !hitTags.Contains(victim->gameObject()->tag())) {
        return;
    }
    // The list is only compared by address, so its raw pointers are not dereferenced.
    if (std::find(struck->begin(), struck->end(), victim.get()) != struck->end()) {
        return;
    }
    struck->push_back(victim.get());
    // Without a health component of its own, the hit box names its topmost parent as the striker.
    const engine::Ref<engine::Transform> striker = self ? self->transform() : transform()->root();
    DamageInfo hit = damage;
    hit.sender = striker;
    hit.hitPosition = other.ClosestPoint(transform()->position());
    hit.direction = (hit.hitPosition - striker->position()).normalized();
    ApplyMeleeDamage(other.gameObject(), hit, striker->gameObject());
}

} // namespace kit
