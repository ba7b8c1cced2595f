#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/DamageInfo.h"

namespace kit {

class HealthControllerBase;

// The kit's ragdoll switch on a body's root: it knows the body's health, keeps the last hit a
// body part handed it (unscaled, for the fall's direction) and switches the body limp once per
// life, raising onRagdoll for whatever makes the limbs physical (the game's ragdoll). Body
// parts act only while a switch above them has a living character.
class RagdollSwitch : public engine::Behaviour {
public:
    engine::Ref<HealthControllerBase> character;

    void Awake() override;
    // The body links back to it, and the last hit holds its sender.
    void OnDestroy() override {
        character.reset();
        lastDamage = {};
    }

    // Finds the character above when not set yet (bodies built part by part).
    bool hasLivingCharacter();
    // The last hit a body part received, before its scaling.
    void OnReceiveDamage(const DamageInfo& damage) { lastDamage = damage; }
    const DamageInfo& receivedDamage() const { return lastDamage; }

    // Once per life: marks the switch active and raises onRagdoll.
    void ActivateRagdoll();
    bool isActive() const { return active; }
    // A new life: inactive, no hit kept.
    void ResetRagdoll();

    engine::Signal<> onRagdoll;

private:
    DamageInfo lastDamage;
    bool active = false;
};

} // namespace kit
