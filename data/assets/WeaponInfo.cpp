/*
 * Looks up weapon definitions by their own type or by kill type, with one shared linear search
 * behind every typed getter. GetBaseData chains the three kill-type getters to search across all
 * weapon kinds. Results point into the asset's lists, so they are not owned by the caller and end
 * with any change to those lists.
 */
#include "data/assets/WeaponInfo.h"

#include "data/assets/AssetJson.h"

namespace game {

namespace {

// The getter passed in picks the field to compare, so one search serves both kinds of key.
template <class Item, class Key, class Get>
const Item* FindFirst(const std::vector<Item>& items, Key key, Get get) {
    for (const Item& item : items) {
        if (get(item) == key) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

const ShooterWeaponItem* WeaponInfo::GetWeaponData(FPSShooterWeaponType type) const {
    return FindFirst(shooterWeapons, type, [](const ShooterWeaponItem& item) { return item.type; });
}

const MeleeWeaponItem* WeaponInfo::GetWeaponData(FPSMeleeWeaponType type) const {
    return FindFirst(meleeWeapons, type, [](const MeleeWeaponItem& item) { return item.type; });
}

const ThrowWeaponItem* WeaponInfo::GetWeaponData(FPSThrowWeaponType type) const {
    return FindFirst(throwWeapons, type, [](const ThrowWeaponItem& item) { return item.type; });
}

const ShooterWeaponItem* WeaponInfo::GetShooterWeaponDataByKillWeaponType(KillWeaponType type) const {
    return FindFirst(shooterWeapons, type, [](const WeaponBaseItem& item) { return item.weaponKillType; });
}

const MeleeWeaponItem* WeaponInfo::GetMeleeWeaponDataByKillWeaponType(KillWeaponType type) const {
    return FindFirst(meleeWeapons, type, [](const WeaponBaseItem& item) { return item.weaponKillType; });
}

const ThrowWeaponItem* WeaponInfo::GetThrowWeaponData(KillWeaponType type) const {
    return FindFirst(throwWeapons, type, [](const WeaponBaseItem& item) { return item.weaponKillType; });
}

// Order decides when a kill type occurs in more than one list: a match in shooterWeapons hides one
// in meleeWeapons. Null comes back only after all three lists miss.
const WeaponBaseItem* WeaponInfo::GetBaseData(KillWeaponType type) const {
    if (const WeaponBaseItem* found = GetShooterWeaponDataByKillWeaponType(type)) {
        return found;
    }
    if (const WeaponBaseItem* found = GetMeleeWeaponDataByKillWeaponType(type)) {
        return found;
    }
    return GetThrowWeaponData(type);
}

} // namespace game
