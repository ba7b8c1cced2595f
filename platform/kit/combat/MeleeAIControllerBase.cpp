/*
 * Narrows the attack check to the reach of the melee manager found in Awake, with the base's own
 * distance limit still applying.
 */
#include "platform/kit/combat/MeleeAIControllerBase.h"

#include "platform/kit/combat/MeleeManager.h"

namespace kit {

void MeleeAIControllerBase::Awake() {
    CombatAIControllerBase::Awake();
    melee = GetComponent<MeleeManager>();
}

bool MeleeAIControllerBase::CanAttack() const {
    const float reach = melee ? melee->attackDistance() : attackDistance;
    return CombatAIControllerBase::CanAttack() && TargetDistance() <= reach;
}

} // namespace kit
