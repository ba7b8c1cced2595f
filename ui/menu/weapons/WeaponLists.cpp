/*
 * Sorts the rows of the weapons and props assets into the lists behind the weapon screen's tabs.
 * Build makes the entries in asset order, ForSlot finds the list of a tab, and EndTrials clears
 * the trial state of the weapon entries.
 */
#include "ui/menu/weapons/WeaponLists.h"

#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"

namespace game {

WeaponLists WeaponLists::Build(const WeaponInfo& weapons, const PropInfo& props) {
    WeaponLists lists;
    for (const ShooterWeaponItem& gun : weapons.shooterWeapons) {
        const WeaponScrollItemData entry(gun.weaponType, gun);
        // The gatling fails this test and, being a main slot gun, the two below as well, so it
        // lands in no list.
        if (gun.state == FPSWeaponEquipState::Equip2MainSlot &&
            gun.type != FPSShooterWeaponType::Changeless_Gatling) {
            lists.mainWeaponDatas.push_back(entry);
        } else if (gun.state == FPSWeaponEquipState::Equip2SniperSlot) {
            lists.secWeapoonDatas.push_back(entry);
        } else if (gun.state == FPSWeaponEquipState::Equip2ShotgunSlot) {
            lists.handgunWeaponDatas.push_back(entry);
        }
    }
    for (const PropItemData& prop : props.props) {
        if (prop.show2WeaponUI) {
            lists.propDatas.emplace_back(prop.type, prop);
        }
    }
    for (const MeleeWeaponItem& melee : weapons.meleeWeapons) {
        // Both kinds come from the one melee table; the slot decides the list and the item type,
        // and a row of another slot is left out.
        if (melee.state == FPSWeaponEquipState::Equip2ZombieSlot) {
            lists.zombieWeaponDatas.emplace_back(melee.type, melee, EquipUIItemType::Zombie);
        } else if (melee.state == FPSWeaponEquipState::Equip2MeleeSlot) {
            lists.meleeWeaponDatas.emplace_back(melee.type, melee, EquipUIItemType::Melee);
        }
    }
    return lists;
}

// The pointer leads into this object, so it is good only as long as the object stays in place;
// test it for null.
std::vector<WeaponScrollItemData>* WeaponLists::ForSlot(FPSWeaponEquipState slot) {
    switch (slot) {
    case FPSWeaponEquipState::Equip2MainSlot:
        return &mainWeaponDatas;
    case FPSWeaponEquipState::Equip2SniperSlot:
        return &secWeapoonDatas;
    case FPSWeaponEquipState::Equip2ShotgunSlot:
        return &handgunWeaponDatas;
    case FPSWeaponEquipState::Equip2MeleeSlot:
        return &meleeWeaponDatas;
    case FPSWeaponEquipState::Equip2PropSlot:
        return &propDatas;
    case FPSWeaponEquipState::Equip2ZombieSlot:
        return &zombieWeaponDatas;
    default:
        return nullptr;
    }
}

void WeaponLists::EndTrials() {
    // The prop list is left out: only weapon entries have their trial state cleared here.
    for (auto* list :
         {&mainWeaponDatas, &secWeapoonDatas, &handgunWeaponDatas, &zombieWeaponDatas, &meleeWeaponDatas}) {
        for (WeaponScrollItemData& entry : *list) {
            entry.SetAdTryState(false);
        }
    }
}

} // namespace game
