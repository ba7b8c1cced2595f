#pragma once

#include <vector>

#include "data/enums/FPSWeaponEquipState.h"
#include "ui/menu/weapons/WeaponScrollItemData.h"

namespace game {

class PropInfo;
class WeaponInfo;

// The weapon screen's six slot lists, built once from the weapons and props assets in their
// order (they must outlive the lists).
struct WeaponLists {
    std::vector<WeaponScrollItemData> mainWeaponDatas;
    std::vector<WeaponScrollItemData> secWeapoonDatas;    // the sniper slot
    std::vector<WeaponScrollItemData> handgunWeaponDatas; // the shotgun slot
    std::vector<WeaponScrollItemData> zombieWeaponDatas;
    std::vector<WeaponScrollItemData> meleeWeaponDatas;
    std::vector<WeaponScrollItemData> propDatas;

    // Guns by slot (never the mounted gatling), props shown on the screen, melee weapons of the
    // zombie slot as zombie arms and of the melee slot as melee weapons.
    static WeaponLists Build(const WeaponInfo& weapons, const PropInfo& props);

    // The list of a slot; null for a slot the screen has no tab for.
    std::vector<WeaponScrollItemData>* ForSlot(FPSWeaponEquipState slot);
    // Every trial ends (after a battle): each weapon on trial gives way to its slot's default.
    void EndTrials();
};

} // namespace game
