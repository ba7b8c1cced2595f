/*
 * Turns trigger contacts into melee damage. OnTriggerEnter filters by tag and layer, then by the
 * cooldown, and ApplyDamage fills the shared record, delivers it and tells the weapon through
 * onHit. The weapon must have written the damage value before its swing switches the collider on.
 */
#include "weapons/melee/FPSMeleeHitBox.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/ApplyDamage.h"

namespace game {

void FPSMeleeHitBox::Awake() {
    if (!GetComponent<engine::Rigidbody>()) {
        gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
}

void FPSMeleeHitBox::SetLayerAndTags(int32_t layer, const kit::TagList& tags,
                                     const std::vector<std::string>& ignore) {
    hitLayer = layer;
    hitTags = tags;
    ignoreTags = ignore;
}

void FPSMeleeHitBox::SetBoxEnabled(bool able) {
    if (auto box = gameObject()->GetComponent<engine::Collider>()) {
        box->SetEnabled(able);
    }
}

bool FPSMeleeHitBox::IsBoxEnabled() const {
    auto box = gameObject()->GetComponent<engine::Collider>();
    return box && box->enabled();
}

bool FPSMeleeHitBox::Admits(std::string_view tag, int32_t layer) const {
    // The ignore list wins: a tag that is in both lists is refused.
    if (std::find(ignoreTags.begin(), ignoreTags.end(), tag) != ignoreTags.end()) {
        return false;
    }
    return hitTags.Contains(tag) && engine::LayerMask::Contains(hitLayer, layer);
}

int64_t FPSMeleeHitBox::NowMilliseconds() {
    return static_cast<int64_t>(std::llround(engine::Time::realtimeSinceStartupAsDouble() * 1000.0));
}

void FPSMeleeHitBox::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& target = *other.gameObject();
    if (!Admits(target.tag(), target.layer())) {
        return;
    }
    // Exactly 200 ms after a hit is still refused with the default; 201 ms passes. The initial
    // time is half the minimum so that this subtraction cannot overflow.
    if (NowMilliseconds() - lastDamageTime <= damageDuraion) {
        return;
    }
    ApplyDamage(other);
}

void FPSMeleeHitBox::ApplyDamage(engine::Collider& other) {
    // Stamped here rather than in OnTriggerEnter, so a direct call also starts the cooldown,
    // though it does not check it.
    lastDamageTime = NowMilliseconds();
    engine::Ref<engine::GameObject> target = other.gameObject();
    damage.hitReaction = true;
    damage.sender = transform();
    // The target's own position, not the point of contact.
    damage.hitPosition = target->transform()->position();
    damage.receiver = target->transform();
    // The player's weapons strike with no melee fighter of their own.
    kit::ApplyMeleeDamage(target, damage, {});
    if (onHit) {
        onHit(other);
    }
}

} // namespace game
