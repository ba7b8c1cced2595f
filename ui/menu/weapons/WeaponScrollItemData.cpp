/*
 * Joins a weapon-list entry's definition with the saved game and the cost tables to answer
 * questions about its name, lock, equip state, cost and attributes, and carries out the unlock,
 * equip, trial and upgrade actions. Nearly every method first asks `IsGun` or `IsMelee`, which
 * pick the definition pointer and the key used for lookups. Saved state is looked up again on each
 * call through a short-lived rules object, while attribute numbers stay cached in the entry until
 * refreshed or dropped. Gold is checked before it is spent, and each spend shares one save batch
 * with what it pays for.
 */
#include "ui/menu/weapons/WeaponScrollItemData.h"

#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "ui/battle/FPSUIControl.h"
#include "weapons/state/FPSWeaponStateRules.h"
#include "weapons/upgrade/WeaponAttributeData.h"
#include "weapons/upgrade/WeaponUpgradeLevels.h"

namespace game {

namespace {

// Built anew for each call from the current `GlobalData` pointers, which are dereferenced without
// a test, so the saved game, tables and assets must be bound before an entry is queried.
FPSWeaponStateRules Rules() {
    return FPSWeaponStateRules(*GlobalData::localData, *GlobalData::tableData,
                               *GlobalData::assets->weaponData);
}

// Also reads the weapon upgrade state of the saved game, so attribute results depend on the levels
// at the time of the call.
WeaponAttributeData Attributes() {
    return WeaponAttributeData(*GlobalData::tableData, *GlobalData::assets->weaponData,
                               *GlobalData::assets->playerData, GlobalData::localData->weaponUpgradeState);
}

// Scans in table order, so the first row wins if a type appears twice. The pointer refers into the
// table itself and is null for a type without a row.
const PropsDefine* PropRow(FPSPropType type) {
    for (const PropsDefine& row : GlobalData::tableData->Props) {
        if (row.Type == type) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

// Keeps the address of `data`, not a copy, so the definition must outlive the entry. `type` has to
// be `Shooter` for the entry to count as a gun.
WeaponScrollItemData::WeaponScrollItemData(FPSWeaponType type, const ShooterWeaponItem& data)
    : equipType(EquipUIItemType::Weapon), weaponType(type), shotData(&data),
      killWeaponType(data.weaponKillType) {}

// `killWeaponType` stays `None` here, which is what makes `GetUpgradeRecord` return null for
// props.
WeaponScrollItemData::WeaponScrollItemData(FPSPropType type, const PropItemData& data)
    : equipType(EquipUIItemType::Prop), propType(type), propData(&data) {}

// `kind` is stored unchecked. It must be `Zombie` or `Melee`, because `IsMelee` rejects other
// kinds even when `meleeItem` is set.
WeaponScrollItemData::WeaponScrollItemData(FPSMeleeWeaponType type, const MeleeWeaponItem& data,
                                           EquipUIItemType kind)
    : equipType(kind), killWeaponType(data.weaponKillType), meleeType(type), meleeItem(&data) {}

bool WeaponScrollItemData::IsGun() const {
    return equipType == EquipUIItemType::Weapon && weaponType == FPSWeaponType::Shooter &&
           shotData != nullptr;
}

// Both kinds share the melee definition and the melee rules; they differ in the trial flag they
// use and in `GetEquipState`.
bool WeaponScrollItemData::IsMelee() const {
    return (equipType == EquipUIItemType::Zombie || equipType == EquipUIItemType::Melee) &&
           meleeItem != nullptr;
}

const WeaponBaseItem* WeaponScrollItemData::GetBaseItem() const {
    if (IsGun()) {
        return shotData;
    }
    return IsMelee() ? meleeItem : nullptr;
}

std::string WeaponScrollItemData::GetItemName() const {
    if (const WeaponBaseItem* item = GetBaseItem()) {
        return item->weaponName;
    }
    return IsProp() && propData != nullptr ? propData->propName : std::string();
}

SpriteRef WeaponScrollItemData::GetItemIcon() const {
    if (const WeaponBaseItem* item = GetBaseItem()) {
        return item->weaponIcon;
    }
    if (!IsProp() || propData == nullptr) {
        return {};
    }
    auto saved = GlobalData::localData->propState.find(propType);
    // A prop with no saved state counts as locked, so a new save shows the shadow icon.
    const bool locked = saved == GlobalData::localData->propState.end() || saved->second.isLock;
    return locked ? propData->uiShadow : propData->uiSprite;
}

TemplateRef WeaponScrollItemData::GetModel() const {
    if (const WeaponBaseItem* item = GetBaseItem()) {
        return item->weaponModel;
    }
    return IsProp() && propData != nullptr ? propData->uiModel : TemplateRef{};
}

bool WeaponScrollItemData::GetWeaponIsUnlock() const {
    if (IsMelee()) {
        // Each kind has its own trial flag, the same one `SetAdTryState` writes, so a trial opens
        // the entry without changing its saved unlock.
        const bool trial = equipType == EquipUIItemType::Melee ? meleeAdTyrState : zombieAdTyrState;
        return trial || Rules().GetMeleeIsUnlock(meleeType);
    }
    if (IsGun()) {
        return adTyrState || Rules().GetWeaponIsUnlock(shotData->type);
    }
    // Props end here: they are never reported as unlocked, and their lock shows only through
    // `GetItemIcon`.
    return false;
}

bool WeaponScrollItemData::IsEquiped() const {
    if (IsGun()) {
        return Rules().GetWeaponIsEquip(shotData->type);
    }
    return IsMelee() && Rules().GetMeleeIsEquip(meleeType);
}

// Tests the kind and the pointer rather than `IsGun`, so `weaponType` plays no part.
FPSWeaponEquipState WeaponScrollItemData::GetEquipState() const {
    if (equipType == EquipUIItemType::Melee && meleeItem != nullptr) {
        return meleeItem->state;
    }
    if (equipType == EquipUIItemType::Weapon && shotData != nullptr) {
        return shotData->state;
    }
    // Zombie entries and props also get the main slot, so this value alone does not prove that the
    // entry belongs there.
    return FPSWeaponEquipState::Equip2MainSlot;
}

WeaponUnlockType WeaponScrollItemData::GetWeaponUnlockType() const {
    if (IsGun()) {
        const WeaponsDefine* row = Rules().GetWeaponDefine(shotData->type);
        return row != nullptr ? row->UnlockType : WeaponUnlockType::Default;
    }
    if (IsMelee()) {
        const MeleeWeaponDefine* row = Rules().GetMeleeDefine(meleeType);
        return row != nullptr ? row->UnlockType : WeaponUnlockType::Default;
    }
    return WeaponUnlockType::Default;
}

int32_t WeaponScrollItemData::GetGoldUnlockCost() const {
    if (IsMelee()) {
        const MeleeWeaponDefine* row = Rules().GetMeleeDefine(meleeType);
        return row != nullptr ? row->UnlockGoldCost : 0;
    }
    if (IsGun()) {
        const WeaponsDefine* row = Rules().GetWeaponDefine(shotData->type);
        return row != nullptr ? row->UnlockGoldCost : 0;
    }
    // For a prop the cost is its buying price. `GoldUnlockWeapon` turns props away, so that price
    // is for display or for other callers.
    const PropsDefine* row = IsProp() ? PropRow(propType) : nullptr;
    return row != nullptr ? row->BuyCost : 0;
}

int32_t WeaponScrollItemData::GetPropRewardCount() const {
    const PropsDefine* row = IsProp() ? PropRow(propType) : nullptr;
    return row != nullptr ? row->AdRewardCount : 0;
}

bool WeaponScrollItemData::IsAdTry() const {
    switch (equipType) {
    case EquipUIItemType::Weapon:
        return adTyrState;
    case EquipUIItemType::Zombie:
        return zombieAdTyrState;
    case EquipUIItemType::Melee:
        return meleeAdTyrState;
    case EquipUIItemType::Prop:
        return false;
    }
    // Reached only by a value outside the enum. Without a `default` label, compilers can warn when
    // a new kind is not handled above.
    return false;
}

bool WeaponScrollItemData::CheckWeaponType(FPSShooterWeaponType gun) const {
    return IsGun() && shotData->type == gun;
}

float WeaponScrollItemData::GetWeaponEnergyProgress() const {
    if (!IsGun()) {
        // Entries without energy read as a full bar.
        return 1.0f;
    }
    const WeaponsDefine* row = Rules().GetWeaponDefine(shotData->type);
    // The cost test also guards the division below against zero.
    if (row == nullptr || row->UnlockType != WeaponUnlockType::Energy || row->UnlockEnergyCost <= 0) {
        return 0.0f;
    }
    // The casts avoid integer division: 30 energy of 120 gives 0.25, not 0. The result is not
    // clamped, so 150 of 120 gives 1.25.
    return static_cast<float>(GetEnergyCurrent()) / static_cast<float>(row->UnlockEnergyCost);
}

int32_t WeaponScrollItemData::GetEnergyCurrent() const {
    return IsGun() ? Rules().GetWeaponState(shotData->type).energy : 0;
}

int32_t WeaponScrollItemData::GetEnergyTotal() const {
    return IsGun() ? Rules().GetWeaponEnergyMax(shotData->type) : 0;
}

// Const for the entry, yet it may add a record to the saved game in memory. Nothing is written to
// storage here. The table row is checked first, so weapons that cannot be upgraded never gain a
// record.
WeaponUpgradeSingleData* WeaponScrollItemData::GetUpgradeRecord() const {
    if (killWeaponType == KillWeaponType::None ||
        WeaponUpgradeSingleLevels::FindRow(*GlobalData::tableData, killWeaponType) == nullptr) {
        return nullptr;
    }
    auto& records = GlobalData::localData->weaponUpgradeState.weaponUpgradeDatas;
    auto found = records.find(killWeaponType);
    if (found == records.end()) {
        found = records.emplace(killWeaponType, WeaponUpgradeSingleData(killWeaponType)).first;
    }
    return &found->second;
}

bool WeaponScrollItemData::HasUpgradeRecord() const {
    // Asking this also creates a missing record, as `GetUpgradeRecord` does.
    return GetUpgradeRecord() != nullptr;
}

int32_t WeaponScrollItemData::GetUpgradeGoldValue() const {
    WeaponUpgradeSingleData* record = GetUpgradeRecord();
    return record != nullptr ? WeaponUpgradeSingleLevels(*record, *GlobalData::tableData).GetNextGoldCost()
                             : 0;
}

bool WeaponScrollItemData::IsFullLevel() const {
    WeaponUpgradeSingleData* record = GetUpgradeRecord();
    return record != nullptr && WeaponUpgradeSingleLevels(*record, *GlobalData::tableData).IsFullLevel();
}

template <class T, class Compute>
T WeaponScrollItemData::Cached(std::map<WeaponAttributeType, T>& cache, WeaponAttributeType type,
                               bool refresh, Compute compute) {
    // `compute` and the attribute reader run only on a miss or a refresh. A refresh replaces one
    // type in one cache; the other types and caches keep their old numbers. `Upgrade` does not
    // touch the caches, so a caller needs `refresh` or `UnInit` to see the new level.
    auto found = cache.find(type);
    if (refresh || found == cache.end()) {
        found = cache.insert_or_assign(type, compute(Attributes())).first;
    }
    return found->second;
}

float WeaponScrollItemData::GetWeaponAttributeValue(WeaponAttributeType type, bool refresh) {
    return Cached(attributes.value, type, refresh, [&](const WeaponAttributeData& data) {
        return data.GetWeaponAttributeValue(killWeaponType, type, false);
    });
}

float WeaponScrollItemData::GetWeaponAttributeProgress(WeaponAttributeType type, bool refresh) {
    return Cached(attributes.progress, type, refresh, [&](const WeaponAttributeData& data) {
        return data.GetWeaponAttributeProgress(killWeaponType, type, false);
    });
}

float WeaponScrollItemData::GetWeaponAttributeUpgradeProgress(WeaponAttributeType type, bool refresh) {
    return Cached(attributes.upgradeProgress, type, refresh, [&](const WeaponAttributeData& data) {
        // The same call as the plain progress but with `true` as last argument, hence a separate
        // cache: sharing one would mix the two results.
        return data.GetWeaponAttributeProgress(killWeaponType, type, true);
    });
}

float WeaponScrollItemData::GetWeaponAddedValue(WeaponAttributeType type, bool refresh) {
    return Cached(attributes.added, type, refresh, [&](const WeaponAttributeData& data) {
        return data.GetWeaponAttributeAddedValue(killWeaponType, type);
    });
}

std::string WeaponScrollItemData::GetWeaponAttributeString(WeaponAttributeType type, bool refresh) {
    return Cached(attributes.text, type, refresh, [&](const WeaponAttributeData& data) {
        return data.GetWeaponAttributeString(killWeaponType, type, false);
    });
}

// The entry stays usable afterwards; the next getter fills its cache again.
void WeaponScrollItemData::UnInit() {
    attributes = {};
}

bool WeaponScrollItemData::GoldUnlockWeapon() {
    if (!IsGun() && !IsMelee()) {
        return false;
    }
    const int32_t cost = GetGoldUnlockCost();
    if (!IAPHandle::IsGoldEnough(cost)) {
        FPSUIControl::Instance()->ShowTipsUI(
            MultiLanguage::Instance().GetWord(MultiLanguage::Config().GoldnNotEnough));
        return false;
    }
    // Payment, unlock and equip run inside one batch so that they are saved together. `IsGun`
    // picks the overload, since guns and melee weapons are keyed by different enums.
    GlobalData::localData->SaveInOneBatch([&] {
        IAPHandle::CostGold(cost, true);
        if (IsGun()) {
            IAPHandle::GetWeapon(shotData->type, -1, true);
            Rules().SwitchWeaponEquipState(shotData->type, true);
        } else {
            IAPHandle::GetWeapon(meleeType, -1, true);
            Rules().SwitchMeleeWeaponEquipState(meleeType, true);
        }
    });
    return true;
}

void WeaponScrollItemData::WeaponEquip() {
    if (IsMelee()) {
        Rules().SwitchMeleeWeaponEquipState(meleeType, true);
    } else if (IsGun()) {
        Rules().SwitchWeaponEquipState(shotData->type, true);
    }
}

void WeaponScrollItemData::SetAdTryState(bool able) {
    bool* flag = equipType == EquipUIItemType::Weapon   ? &adTyrState
                 : equipType == EquipUIItemType::Zombie ? &zombieAdTyrState
                 : equipType == EquipUIItemType::Melee  ? &meleeAdTyrState
                                                        : nullptr;
    // Props have no flag, and an entry whose definition is missing is left alone too.
    if (flag == nullptr || (!IsGun() && !IsMelee())) {
        return;
    }
    // Equipment changes only when the flag flips. Passing false to an entry that was not on trial
    // leaves the player's equipment as it is, so it can be called over a whole list.
    if (able && !*flag) {
        // In memory only: the battle's loadout reads it, the saved equipment never holds it.
        if (IsGun()) {
            Rules().SwitchWeaponEquipState(shotData->type, false);
        } else {
            Rules().SwitchMeleeWeaponEquipState(meleeType, false);
        }
    } else if (!able && *flag) {
        if (IsGun()) {
            Rules().SwitchWeaponEquipStateToDefault(shotData->type, true);
        } else {
            Rules().SwitchMeleeWeaponEquipStateToDefault(meleeType, true);
        }
    }
    *flag = able;
}

WeaponUpgradeResult WeaponScrollItemData::Upgrade() {
    WeaponUpgradeSingleData* record = GetUpgradeRecord();
    if (record == nullptr) {
        return WeaponUpgradeResult::NoUpgrade;
    }
    WeaponUpgradeSingleLevels levels(*record, *GlobalData::tableData);
    // Read before the level rises, because afterwards the same call would give the price of the
    // following level.
    const int32_t cost = levels.GetNextGoldCost();
    // The order of the tests decides the answer: a player short of both gold and kills is told
    // about the gold.
    if (!IAPHandle::IsGoldEnough(cost)) {
        return WeaponUpgradeResult::NotEnoughGold;
    }
    if (levels.IsFullLevel()) {
        return WeaponUpgradeResult::FullLevel;
    }
    if (!levels.CanUpgrade()) {
        return WeaponUpgradeResult::NeedsKills;
    }
    // The state is saved after `levels.Upgrade()`, so the batch holds the raised level along with
    // the payment.
    GlobalData::localData->SaveInOneBatch([&] {
        IAPHandle::CostGold(cost, true);
        levels.Upgrade();
        GlobalData::localData->SaveWeaponUpgradeState();
    });
    return WeaponUpgradeResult::Upgraded;
}

} // namespace game
