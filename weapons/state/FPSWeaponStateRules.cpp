/*
 * Answers which weapons are unlocked, equipped or next to unlock, and changes which one is
 * equipped. It joins three sources: the records in LocalData hold energy and the equipped flag,
 * the Config rows hold costs and unlock order, and WeaponInfo gives each weapon its slot.
 * Equipping a weapon first clears the others of its kind in the same slot. Changes are made to the
 * records in memory, and saving them is a separate step that some calls leave to the caller.
 */
#include "weapons/state/FPSWeaponStateRules.h"

#include <algorithm>

#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "weapons/state/WeaponSlotDefaults.h"

namespace game {

namespace {

// The first match wins when a type occurs twice, and no match gives null. The pointer leads into
// the vector itself, so it must not outlive a change to the rows.
template <typename Row, typename Type> const Row* FirstRow(const std::vector<Row>& rows, Type type) {
    auto found = std::find_if(rows.begin(), rows.end(), [type](const Row& row) { return row.Type == type; });
    return found == rows.end() ? nullptr : &*found;
}

// A type with no saved record gets the scratch record, reset on every miss. Writes to it do not
// reach the dictionary, and the next miss, for a gun or a melee weapon alike, wipes it, so do not
// hold the reference across another lookup.
template <typename Dictionary, typename Type>
FPSWeaponState& RecordOrScratch(Dictionary& dictionary, Type type, FPSWeaponState& scratch) {
    auto found = dictionary.find(type);
    if (found != dictionary.end()) {
        return found->second;
    }
    scratch = FPSWeaponState{};
    return scratch;
}

// The next weapon to unlock with energy: the locked energy row with the smallest positive sort
// below the row count (ties keep the earlier row).
template <typename Row, typename Type, typename IsUnlock>
Type NextLock(const std::vector<Row>& rows, Type none, IsUnlock isUnlock) {
    int32_t best = static_cast<int32_t>(rows.size());
    Type answer = none;
    // With four rows, best starts at 4. Locked energy rows with sorts 3 and 2, in that order,
    // first give 3, then 2 replaces it; a sort of 4 could not be chosen.
    for (const Row& row : rows) {
        if (row.UnlockType == WeaponUnlockType::Energy && row.UnlockSort > 0 && row.UnlockSort < best &&
            !isUnlock(row.Type)) {
            answer = row.Type;
            best = row.UnlockSort;
        }
    }
    return answer;
}

} // namespace

FPSWeaponStateRules::FPSWeaponStateRules(LocalData& localData, const Config& tables,
                                         const WeaponInfo& weapons)
    : localData(localData), tables(tables), weapons(weapons) {}

FPSWeaponEquipState FPSWeaponStateRules::GetSlot(FPSShooterWeaponType gun) const {
    const ShooterWeaponItem* item = weapons.GetWeaponData(gun);
    return item ? item->state : FPSWeaponEquipState::Equip2MainSlot;
}
FPSWeaponEquipState FPSWeaponStateRules::GetSlot(FPSMeleeWeaponType melee) const {
    const MeleeWeaponItem* item = weapons.GetWeaponData(melee);
    return item ? item->state : FPSWeaponEquipState::Equip2MainSlot;
}

FPSWeaponState& FPSWeaponStateRules::GetWeaponState(FPSShooterWeaponType gun) {
    return RecordOrScratch(localData.shotWeaponState, gun, scratch);
}
FPSWeaponState& FPSWeaponStateRules::GetMeleeState(FPSMeleeWeaponType melee) {
    return RecordOrScratch(localData.meleeWeaponState, melee, scratch);
}

const WeaponsDefine* FPSWeaponStateRules::GetWeaponDefine(FPSShooterWeaponType gun) const {
    return FirstRow(tables.Weapons, gun);
}
const MeleeWeaponDefine* FPSWeaponStateRules::GetMeleeDefine(FPSMeleeWeaponType melee) const {
    return FirstRow(tables.MeleeWeapon, melee);
}
GoodsType FPSWeaponStateRules::GetGoodsType(FPSShooterWeaponType gun) const {
    const WeaponsDefine* row = GetWeaponDefine(gun);
    return row ? row->GoodsType : GoodsType::None;
}
GoodsType FPSWeaponStateRules::GetGoodsType(FPSMeleeWeaponType melee) const {
    const MeleeWeaponDefine* row = GetMeleeDefine(melee);
    return row ? row->GoodsType : GoodsType::None;
}

bool FPSWeaponStateRules::GetWeaponIsUnlock(FPSShooterWeaponType gun) {
    const WeaponsDefine* row = GetWeaponDefine(gun);
    // No table row means locked, whatever the energy. With a cost of 30, an energy of 29 is still
    // locked and 30 is unlocked.
    return row && GetWeaponState(gun).energy >= row->UnlockEnergyCost;
}
bool FPSWeaponStateRules::GetMeleeIsUnlock(FPSMeleeWeaponType melee) {
    const MeleeWeaponDefine* row = GetMeleeDefine(melee);
    return row && GetMeleeState(melee).energy >= row->UnlockCost;
}
int32_t FPSWeaponStateRules::GetWeaponEnergyMax(FPSShooterWeaponType gun) const {
    const WeaponsDefine* row = GetWeaponDefine(gun);
    return row ? row->UnlockEnergyCost : 0;
}
int32_t FPSWeaponStateRules::GetMeleeEnergyMax(FPSMeleeWeaponType melee) const {
    const MeleeWeaponDefine* row = GetMeleeDefine(melee);
    return row ? row->UnlockCost : 0;
}
int32_t FPSWeaponStateRules::GetWeaponEnergyAdReward(FPSShooterWeaponType gun) const {
    const WeaponsDefine* row = GetWeaponDefine(gun);
    return row ? row->EnergyReward : 0;
}
int32_t FPSWeaponStateRules::GetWeaponEnergyLevelReward(FPSShooterWeaponType gun) const {
    return GetWeaponEnergyAdReward(gun);
}
// The division runs in float: 45 of 60 gives 0.75, and 90 of 60 is cut from 1.5 to 1. A missing
// row or a cost of 0 gives 0, which also keeps zero out of the divisor.
float FPSWeaponStateRules::GetWeaponEnergyPropgress(FPSShooterWeaponType gun) {
    int32_t cost = GetWeaponEnergyMax(gun);
    if (cost <= 0) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(GetWeaponState(gun).energy) / static_cast<float>(cost), 0.0f, 1.0f);
}

FPSShooterWeaponType FPSWeaponStateRules::GetCurrentLockWeapon() {
    return NextLock(tables.Weapons, FPSShooterWeaponType::None,
                    [this](FPSShooterWeaponType gun) { return GetWeaponIsUnlock(gun); });
}
// Zombie1 is the answer when no melee row is left to unlock, where the firearm version answers
// None.
FPSMeleeWeaponType FPSWeaponStateRules::GetCurrentLockMelee() {
    return NextLock(tables.MeleeWeapon, FPSMeleeWeaponType::Zombie1,
                    [this](FPSMeleeWeaponType melee) { return GetMeleeIsUnlock(melee); });
}

bool FPSWeaponStateRules::GetWeaponIsEquip(FPSShooterWeaponType gun) {
    return GetWeaponState(gun).equiped;
}
bool FPSWeaponStateRules::GetMeleeIsEquip(FPSMeleeWeaponType melee) {
    return GetMeleeState(melee).equiped;
}

// The loop skips the gun's own record, which is set afterwards, so equipping an already equipped
// gun leaves it equipped. With backScene, each record cleared and the gun's own are saved on the
// spot; otherwise nothing is saved here and the caller has to do it.
void FPSWeaponStateRules::EquipFirearm(FPSShooterWeaponType gun, bool backScene) {
    FPSWeaponEquipState slot = GetSlot(gun);
    for (const ShooterWeaponItem& item : weapons.shooterWeapons) {
        FPSWeaponState& record = GetWeaponState(item.type);
        if (item.type != gun && item.IsEquipToSlot(slot) && record.equiped) {
            record.SetEquip(false);
            if (backScene) {
                localData.SaveWeaponStateBackScene(item.type, record);
            }
        }
    }
    FPSWeaponState& record = GetWeaponState(gun);
    record.SetEquip(true);
    if (backScene) {
        localData.SaveWeaponStateBackScene(gun, record);
    }
}

void FPSWeaponStateRules::SwitchWeaponEquipState(FPSShooterWeaponType gun, bool saveNow) {
    EquipFirearm(gun, false);
    if (saveNow) {
        localData.SaveAllWeaponState();
    }
}

void FPSWeaponStateRules::SwitchWeaponEquipStateBackScene(FPSShooterWeaponType gun) {
    EquipFirearm(gun, true);
}

void FPSWeaponStateRules::SwitchMeleeWeaponEquipState(FPSMeleeWeaponType melee, bool saveNow) {
    FPSWeaponEquipState slot = GetSlot(melee);
    for (const MeleeWeaponItem& item : weapons.meleeWeapons) {
        FPSWeaponState& record = GetMeleeState(item.type);
        if (item.type != melee && item.IsEquipToSlot(slot) && record.equiped) {
            record.SetEquip(false);
        }
    }
    GetMeleeState(melee).SetEquip(true);
    if (saveNow) {
        localData.SaveAllMeleeState();
    }
}

// Takes the flag off the given gun by equipping the default of its slot. If the gun is itself that
// default, it stays equipped.
void FPSWeaponStateRules::SwitchWeaponEquipStateToDefault(FPSShooterWeaponType gun, bool saveNow) {
    SwitchWeaponEquipState(GetDefaultWeapon(GetSlot(gun)), saveNow);
}
void FPSWeaponStateRules::SwitchMeleeWeaponEquipStateToDefault(FPSMeleeWeaponType melee, bool saveNow) {
    SwitchMeleeWeaponEquipState(GetDefaultMeleeWeapon(GetSlot(melee)), saveNow);
}

FPSShooterWeaponType FPSWeaponStateRules::GetDefaultWeapon(FPSWeaponEquipState slot) {
    switch (slot) {
    case FPSWeaponEquipState::Equip2ShotgunSlot:
        return WeaponSlotDefaults::DefaultShotgunWeapon;
    case FPSWeaponEquipState::Equip2SniperSlot:
        return WeaponSlotDefaults::DefaultSniperWeapon;
    default:
        return WeaponSlotDefaults::DefaultShotWeapon;
    }
}
// Any slot but the melee one leads to the zombie default, also the main slot that GetSlot gives a
// melee type without an item.
FPSMeleeWeaponType FPSWeaponStateRules::GetDefaultMeleeWeapon(FPSWeaponEquipState slot) {
    return slot == FPSWeaponEquipState::Equip2MeleeSlot ? WeaponSlotDefaults::DefaultMeleeWeapon
                                                        : WeaponSlotDefaults::DefaultZombieWeapon;
}

// The first equipped row in table order wins. An equipped None row counts as nothing equipped, so
// the result is the slot's default, as it is when no row matches.
FPSShooterWeaponType FPSWeaponStateRules::GetDefaultEquipShotWeapon(FPSWeaponEquipState slot) {
    for (const WeaponsDefine& row : tables.Weapons) {
        if (GetWeaponIsEquip(row.Type) && GetSlot(row.Type) == slot) {
            return row.Type == FPSShooterWeaponType::None ? GetDefaultWeapon(slot) : row.Type;
        }
    }
    return GetDefaultWeapon(slot);
}
FPSMeleeWeaponType FPSWeaponStateRules::GetDefaultEquipMeleeWeapon(FPSWeaponEquipState slot) {
    for (const MeleeWeaponItem& item : weapons.meleeWeapons) {
        if (GetMeleeIsEquip(item.type) && GetSlot(item.type) == slot) {
            return item.type == FPSMeleeWeaponType::None ? GetDefaultMeleeWeapon(slot) : item.type;
        }
    }
    return GetDefaultMeleeWeapon(slot);
}

const ShooterWeaponItem* FPSWeaponStateRules::GetCurrentEquipedMainWeaponModel() {
    for (const WeaponsDefine& row : tables.Weapons) {
        if (GetWeaponIsEquip(row.Type) && GetSlot(row.Type) == WeaponSlotDefaults::DefaultSelectWeapon) {
            if (const ShooterWeaponItem* item = weapons.GetWeaponData(row.Type)) {
                return item;
            }
        }
    }
    // With no match above, falls back to the last table row, whatever its slot; the result is null
    // when the table is empty or that row has no item.
    return tables.Weapons.empty() ? nullptr : weapons.GetWeaponData(tables.Weapons.back().Type);
}

// Puts back the slot's default where an equipped weapon has less energy than its cost, for example
// 20 of 30. A default that is itself short is switched to itself and stays equipped. The switches
// pass false, so each kind is saved once after its loop and not at every change.
void FPSWeaponStateRules::CheckWeaponState() {
    for (const ShooterWeaponItem& item : weapons.shooterWeapons) {
        if (item.type == FPSShooterWeaponType::Changeless_Gatling) {
            continue;
        }
        const FPSWeaponState& record = GetWeaponState(item.type);
        if (record.equiped && record.energy < GetWeaponEnergyMax(item.type)) {
            SwitchWeaponEquipStateToDefault(item.type, false);
        }
    }
    localData.SaveAllWeaponState();
    for (const MeleeWeaponItem& item : weapons.meleeWeapons) {
        const FPSWeaponState& record = GetMeleeState(item.type);
        if (record.equiped && record.energy < GetMeleeEnergyMax(item.type)) {
            SwitchMeleeWeaponEquipStateToDefault(item.type, false);
        }
    }
    localData.SaveAllMeleeState();
}

std::optional<FPSWeaponStateRules> FPSWeaponStateRules::OfRun() {
    const auto& assets = GlobalData::assets;
    // Gives nullopt until assets, weapon data, saved data and tables are all present, so a caller
    // has to test the result before using it.
    if (!assets || !assets->weaponData || GlobalData::localData == nullptr || !GlobalData::tableData) {
        return std::nullopt;
    }
    return FPSWeaponStateRules(*GlobalData::localData, *GlobalData::tableData, *assets->weaponData);
}

} // namespace game
