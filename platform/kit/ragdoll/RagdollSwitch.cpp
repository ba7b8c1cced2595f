/*
 * Latches a body's switch to limp until it is reset, and finds the health component above it.
 */
#include "platform/kit/ragdoll/RagdollSwitch.h"

#include "platform/kit/damage/HealthControllerBase.h"

namespace kit {

void RagdollSwitch::Awake() {
    if (!character) {
        character = GetComponentInParent<HealthControllerBase>(true);
    }
}

bool RagdollSwitch::hasLivingCharacter() {
    if (!character) {
        character = GetComponentInParent<HealthControllerBase>(true);
    }
    return character && !character->isDead();
}

void RagdollSwitch::ActivateRagdoll() {
    if (active) {
        return;
    }
    // Set before the signal, so a handler that calls ActivateRagdoll again stops at the guard.
    active = true;
    onRagdoll.Invoke();
}

void RagdollSwitch::ResetRagdoll() {
    active = false;
    lastDamage = DamageInfo{};
}

} // namespace kit
