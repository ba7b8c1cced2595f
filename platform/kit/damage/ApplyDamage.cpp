#include "platform/kit/damage/ApplyDamage.h"

#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace kit {

bool ApplyDamage(const engine::Ref<engine::GameObject>& target, const DamageInfo& damage) {
    if (!target) {
        return false;
    }
    if (auto part = target->GetComponentInParent<BodyPartDamageReceiver>()) {
        part->TakeDamage(damage);
        return true;
    }
    if (auto health = target->GetComponentInParent<HealthControllerBase>()) {
        DamageInfo copy = damage;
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
    if (auto part = target->GetComponentInParent<BodyPartDamageReceiver>()) {
        part->OnReceiveAttack(damage, attacker);
        return true;
    }
    return ApplyDamage(target, damage);
}

} // namespace kit
