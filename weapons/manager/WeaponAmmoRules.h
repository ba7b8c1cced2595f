#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/FPSWeaponEquipState.h"
#include "weapons/firearm/FirearmAmmo.h"

namespace game {

// What one ammunition refill of the firearm in hand does.
struct AmmoRefillPlan {
    int32_t rounds = 0;          // added to the reserve
    bool spendCartridge = false; // one Cartridge prop becomes a clip
};

// The refill of the firearm in hand: a rocket launcher gets `rocketRewardCount` rounds, only once
// its clip and reserve are both empty (its rounds are its props, so a refill with rounds in
// hand would count props that do not exist); any other firearm one clip for one Cartridge prop,
// none without a prop.
AmmoRefillPlan PlanAmmoRefill(bool isRocketLauncher, const FirearmAmmo& ammo, int32_t rocketRewardCount,
                              int32_t cartridgeCount);

// A firearm of the loadout as the out-of-ammunition fallback sees it.
struct LoadoutFirearm {
    FPSWeaponEquipState slot = FPSWeaponEquipState::UnEquip;
    bool isRocketLauncher = false;
    bool isBanned = false;
    int32_t ammo = 0;
    int32_t totalAmmo = 0;
};

// The slot to switch to when the firearm in hand is dry: the first firearm in loadout order
// with rounds in clip or reserve, not banned and not the rocket launcher; else the melee slot.
FPSWeaponEquipState FallbackSlot(const std::vector<LoadoutFirearm>& loadout);

} // namespace game
