#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/DamageInfo.h"

namespace kit {

// The health of anything that can be hurt: a computer-controlled body (as the base of its
// controller chain), the player's rig, a barrel. Health changes only while the battle's rules
// say damage counts (DamageRules). Armour takes the share of each hit that the record's
// armour coefficient keeps from health, and may go below zero. The death event is raised once
// per life; ResetHealth starts a new life.
class HealthControllerBase : public engine::Behaviour {
public:
    // health
    float currentHealth = 100.0f;
    float maxHealth = 100.0f;
    float currentArmor = 0.0f; // may exceed maxArmor
    int32_t maxArmor = 0;
    bool isImmortal = false; // hits raise the damage event but change nothing
    // Where sight aims at this character, from its transform (metres).
    engine::Vector3 centerOffset{0.0f, 1.0f, 0.0f};

    // The settings a body template authors (documents, copies).
    static constexpr auto Fields() {
        using C = HealthControllerBase;
        return std::tuple{engine::Field<&C::maxHealth>("maxHealth"), engine::Field<&C::maxArmor>("maxArmor"),
                          engine::Field<&C::isImmortal>("isImmortal"),
                          engine::Field<&C::centerOffset>("centerOffset")};
    }
    engine::Vector3 TargetCenter() const;

    bool isDead() const { return dead; }
    // Full health and armour, alive again (a new life).
    void ResetHealth();
    // Pool reset; each controller layer extends it, calling its base first.
    virtual void ResetData();

    // damage
    // Nothing unless damage counts now. Alive and mortal: health (and armour) lose the value;
    // then the damage event is raised with the record, also when immortal or already dead.
    virtual void TakeDamage(const DamageInfo& damage);
    // health + value, clamped to 0..maxHealth.
    void AddHealth(int32_t value);
    // health = value, clamped to 0..maxHealth.
    void ChangeHealth(int32_t value);
    // A hit of twice the remaining health plus armour from the body itself, through TakeDamage
    // (so it only kills while damage counts), with immortality switched off first.
    void KillSelf(std::string_view name);

    // Enabled health components are what sight searches look through (Targets).
    void OnEnable() override;
    void OnDisable() override;

    // events
    engine::Signal<const DamageInfo&> onReceiveDamage;
    // Raised once per life with the dying object.
    engine::Signal<const engine::Ref<engine::GameObject>&> onDead;
    // The record of the hit that killed, valid after death.
    const DamageInfo& lastDamage() const { return lastHit; }

protected:
    // The health rule alone (no event): the gate, the armour split and the death rule.
    void ApplyHealthRule(const DamageInfo& damage);
    void RaiseDamage(const DamageInfo& damage) { onReceiveDamage.Invoke(damage); }
    // Marks the death and raises the event when health reached zero in this life.
    void CheckDeath();

private:
    bool dead = false;
    DamageInfo lastHit;
};

} // namespace kit
