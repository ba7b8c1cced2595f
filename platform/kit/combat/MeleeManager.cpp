/*
 * Sets up the hit boxes below a body and switches them together from animation events. Awake
 * gathers the boxes, and Init gathers them again before handing out the default attack, so boxes
 * attached in between are included; one attached later is not switched until Init runs again.
 */
#include "platform/kit/combat/MeleeManager.h"

#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/kit/combat/MeleeAttackObject.h"

namespace kit {

void MeleeManager::RegisterAnimationEvents() {
    // The static's initialiser runs once per process, so many bodies can call this without
    // registering the events twice.
    static const bool registered = [] {
        engine::AnimationEventRegistry::Register<MeleeManager>("EnableDamage", &MeleeManager::EnableDamage);
        engine::AnimationEventRegistry::Register<MeleeManager>("DisableDamage", &MeleeManager::DisableDamage);
        return true;
    }();
    (void)registered;
}

void MeleeManager::Awake() {
    RegisterAnimationEvents();
    Collect();
}

void MeleeManager::Collect() {
    attacks = GetComponentsInChildren<MeleeAttackObject>(true);
    for (const auto& attack : attacks) {
        // Tags set earlier are handed on here, so SetHitTags may come before or after Init.
        attack->SetHitTags(hitTags);
    }
}

void MeleeManager::SetHitTags(const std::vector<std::string>& tags) {
    hitTags = tags;
    for (const auto& attack : attacks) {
        if (attack) {
            attack->SetHitTags(hitTags);
        }
    }
}

void MeleeManager::Init(std::string_view name, int32_t damage, float reach) {
    defaultDamage.value = damage;
    defaultDamage.damageType = std::string(name);
    defaultAttackDistance = reach;
    Collect();
    for (const auto& attack : attacks) {
        // The whole record is replaced first, so the box's own kill weapon has to be written back
        // afterwards.
        attack->damage = defaultDamage;
        if (attack->ownKillWeapon != 0) {
            attack->damage.killWeapon = attack->ownKillWeapon;
        }
        attack->attackDistance = reach;
    }
}

void MeleeManager::EnableDamage() {
    // One list for all boxes: two fists touching the same character in one strike hurt it once.
    auto strike = std::make_shared<std::vector<const engine::Object*>>();
    for (const auto& attack : attacks) {
        if (attack) {
            attack->SetActiveDamage(true, strike);
        }
    }
}

void MeleeManager::DisableDamage() {
    for (const auto& attack : attacks) {
        if (attack) {
            attack->SetActiveDamage(false);
        }
    }
}

} // namespace kit
