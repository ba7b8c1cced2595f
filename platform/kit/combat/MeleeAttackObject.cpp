#include "platform/kit/combat/MeleeAttackObject.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/kit/damage/ApplyDamage.h"

namespace kit {

void MeleeAttackObject::Awake() {
    hitBoxes = GetComponents<engine::Collider>();
    for (const auto& box : hitBoxes) {
        box->SetIsTrigger(true);
        box->SetEnabled(false);
    }
}

void MeleeAttackObject::SetActiveDamage(bool value) {
    live = value;
    struck.clear();
    for (const auto& box : hitBoxes) {
        if (box) {
            box->SetEnabled(value);
        }
    }
}

void MeleeAttackObject::OnTriggerEnter(engine::Collider& other) {
    if (!live) {
        return;
    }
    engine::Ref<engine::Transform> root = other.transform()->root();
    engine::Ref<engine::Transform> ownRoot = transform()->root();
    if (root == ownRoot || std::find(struck.begin(), struck.end(), root.get()) != struck.end()) {
        return;
    }
    struck.push_back(root.get());
    DamageInfo hit = damage;
    hit.sender = ownRoot;
    hit.hitPosition = other.ClosestPoint(transform()->position());
    hit.direction = (hit.hitPosition - ownRoot->position()).normalized();
    ApplyMeleeDamage(other.gameObject(), hit, ownRoot->gameObject());
}

} // namespace kit
