/*
 * Decides refills and the fallback slot from the values passed in; nothing here changes ammunition
 * or props, so the caller must carry the plan out.
 */
#include "weapons/manager/WeaponAmmoRules.h"

namespace game {

AmmoRefillPlan PlanAmmoRefill(bool isRocketLauncher, const FirearmAmmo& ammo, int32_t rocketRewardCount,
                              int32_t cartridgeCount) {
    AmmoRefillPlan plan;
    if (isRocketLauncher) {
        plan.rounds = RocketNeedsRefill(ammo) && rocketRewardCount > 0 ? rocketRewardCount : 0;
    } else if (cartridgeCount >= 1) {
        // The reserve is not consulted: a clip size of 30 with 2 cartridges plans 30 rounds and
        // spends one.
        plan.rounds = ammo.clipSize;
        plan.spendCartridge = true;
    }
    return plan;
}

FPSWeaponEquipState FallbackSlot(const std::vector<LoadoutFirearm>& loadout) {
    for (const LoadoutFirearm& firearm : loadout) {
        if ((firearm.ammo > 0 || firearm.totalAmmo > 0) && !firearm.isBanned && !firearm.isRocketLauncher) {
            return firearm.slot;
        }
    }
    return FPSWeaponEquipState::Equip2MeleeSlot;
}

} // namespace game
