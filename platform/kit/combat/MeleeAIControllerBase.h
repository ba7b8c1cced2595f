#pragma once

#include "platform/kit/combat/CombatAIControllerBase.h"

namespace kit {

class MeleeManager;

// The kit's melee AI controller: strikes through the body's melee manager, whose hit boxes the
// attack clips switch. The zombie flags are the zombie's (its skills give them meaning).
class MeleeAIControllerBase : public CombatAIControllerBase {
public:
    void Awake() override;

    const engine::Ref<MeleeManager>& meleeManager() const { return melee; }
    // A living target in sight within the melee reach and the attack wait over.
    bool CanAttack() const override;

    // zombie skills
    bool canImproveZombieSpeed = false;
    bool zombieSkillAble = false;
    virtual void SetSkillEnable(bool able) { (void)able; }

private:
    engine::Ref<MeleeManager> melee;
};

} // namespace kit
