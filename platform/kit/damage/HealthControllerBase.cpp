/*
 * Keeps health, armour and the dead flag, and reports changes through two signals. A hit enters
 * through TakeDamage, which asks DamageRules, lets ApplyHealthRule split the value and test for
 * death, and then raises the damage event, so a killing hit raises onDead before onReceiveDamage.
 * AddHealth and ChangeHealth skip the battle gate and immortality but end in the same death check.
 */
#include "platform/kit/damage/HealthControllerBase.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/perception/Targets.h"

namespace kit {

engine::Vector3 HealthControllerBase::TargetCenter() const {
    return transform()->position() + centerOffset;
}

void HealthControllerBase::OnEnable() {
    Targets::Add(engine::Ref<HealthControllerBase>::From(this));
}

void HealthControllerBase::OnDisable() {
    Targets::Remove(this);
}

void HealthControllerBase::ResetHealth() {
    currentHealth = maxHealth;
    currentArmor = static_cast<float>(maxArmor);
    dead = false;
}

void HealthControllerBase::ResetData() {
    ResetHealth();
    isImmortal = false;
}

// With armour 50, a value of 20 and a coefficient of 0.25, health loses 5 and armour 15. Armour at
// or below zero sends the whole value to health.
void HealthControllerBase::ApplyHealthRule(const DamageInfo& damage) {
    if (currentHealth > 0.0f && !isImmortal) {
        const float value = static_cast<float>(damage.value);
        if (currentArmor <= 0.0f) {
            currentHealth -= value;
        } else {
            const float toHealth = std::min(1.0f, damage.armorCoefficient);
            currentHealth -= toHealth * value;
            currentArmor -= (1.0f - toHealth) * value;
        }
        // Stored before the death check so that onDead listeners can already read the killing hit.
        lastHit = damage;
    }
    CheckDeath();
}

void HealthControllerBase::TakeDamage(const DamageInfo& damage) {
    if (!DamageRules::BattleIsActive()) {
        return;
    }
    ApplyHealthRule(damage);
    RaiseDamage(damage);
}

void HealthControllerBase::CheckDeath() {
    if (dead || currentHealth > 0.0f) {
        return;
    }
    // Set before the signal, so a listener that causes another check cannot raise the death twice.
    dead = true;
    onDead.Invoke(gameObject());
}

void HealthControllerBase::AddHealth(int32_t value) {
    currentHealth = std::clamp(currentHealth + static_cast<float>(value), 0.0f, maxHealth);
    CheckDeath();
}

void HealthControllerBase::ChangeHealth(int32_t value) {
    currentHealth = std::clamp(static_cast<float>(value), 0.0f, maxHealth);
    CheckDeath();
}

void HealthControllerBase::KillSelf(std::string_view name) {
    DamageInfo hit;
    hit.sender = transform();
    hit.receiver = transform();
    hit.damageType = std::string(name);
    hit.value = 2 * engine::Mathf::RoundToInt(currentHealth + currentArmor);
    hit.killWeapon = 0;
    hit.hitPosition = transform()->position();
    isImmortal = false;
    TakeDamage(hit);
}

} // namespace kit
