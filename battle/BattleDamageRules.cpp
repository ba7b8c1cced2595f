/*
 * Installs two rules that capture nothing and look up BattleData at each call, so no pointer to
 * one battle's state is held; the hit's weapon value is cast to KillWeaponType on the way.
 */
#include "battle/BattleDamageRules.h"

#include "battle/BattleData.h"
#include "data/enums/KillWeaponType.h"
#include "platform/kit/damage/DamageRules.h"

namespace game {

void BattleDamageRules::Install() {
    kit::DamageRules::SetActiveRule([] { return BattleData::Mode.BattleIsActive(); });
    kit::DamageRules::SetScaleRule([](const kit::DamageInfo& hit) {
        return BattleData::GetDamageScale(hit.reaction_id, hit.attacker,
                                          static_cast<KillWeaponType>(hit.killWeapon));
    });
}

} // namespace game
