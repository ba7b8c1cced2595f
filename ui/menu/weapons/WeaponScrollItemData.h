#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/assets/ResourceRef.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponType.h"
#include "data/enums/KillWeaponType.h"
#include "data/enums/WeaponAttributeType.h"
#include "data/enums/WeaponUnlockType.h"

namespace game {

struct ShooterWeaponItem;
struct MeleeWeaponItem;
struct PropItemData;
struct WeaponBaseItem;
struct WeaponUpgradeSingleData;
class FPSWeaponStateRules;

// Kind of weapon-list entry.
enum class EquipUIItemType : int32_t { Weapon = 0, Prop = 1, Zombie = 2, Melee = 3 };

// What pressing the upgrade button did.
enum class WeaponUpgradeResult : int32_t { Upgraded, NoUpgrade, NotEnoughGold, NeedsKills, FullLevel };

// One gun, zombie arm, melee weapon or prop of the weapon lists: its definition joined with the
// saved unlock and equip state, the table rows of its costs and a trial flag. Reads the saved
// game, tables and assets of `GlobalData` (bound before use); the definition it points at lives
// in the weapons or props asset. Answers like an empty entry when its kind's data is missing.
class WeaponScrollItemData {
public:
    WeaponScrollItemData(FPSWeaponType type, const ShooterWeaponItem& data);
    WeaponScrollItemData(FPSPropType type, const PropItemData& data);
    WeaponScrollItemData(FPSMeleeWeaponType type, const MeleeWeaponItem& data, EquipUIItemType kind);

    EquipUIItemType equipType = EquipUIItemType::Weapon;
    FPSWeaponType weaponType = FPSWeaponType::None;
    const ShooterWeaponItem* shotData = nullptr;
    FPSPropType propType = FPSPropType::None;
    const PropItemData* propData = nullptr;
    KillWeaponType killWeaponType = KillWeaponType::None;
    FPSMeleeWeaponType meleeType = FPSMeleeWeaponType::None;
    const MeleeWeaponItem* meleeItem = nullptr;

    // kinds
    bool IsGun() const;
    bool IsMelee() const;
    bool IsProp() const { return equipType == EquipUIItemType::Prop; }
    // The gun's or melee weapon's definition; null for a prop.
    const WeaponBaseItem* GetBaseItem() const;

    // presentation
    std::string GetItemName() const;
    SpriteRef GetItemIcon() const;
    // The showcase model, empty when the definition names none.
    TemplateRef GetModel() const;

    // unlock and equip (a trial counts as unlocked)
    bool GetWeaponIsUnlock() const;
    bool IsEquiped() const;
    FPSWeaponEquipState GetEquipState() const;
    WeaponUnlockType GetWeaponUnlockType() const;
    int32_t GetGoldUnlockCost() const;
    int32_t GetPropRewardCount() const;
    bool IsAdTry() const;
    bool CheckWeaponType(FPSShooterWeaponType gun) const;
    bool CheckMeleeType(FPSMeleeWeaponType melee) const { return meleeType == melee; }

    // energy (guns)
    float GetWeaponEnergyProgress() const;
    int32_t GetEnergyCurrent() const;
    int32_t GetEnergyTotal() const;

    // upgrades: a weapon without a WeaponUpgrade row has no record, no level panel and no upgrade
    bool HasUpgradeRecord() const;
    // The upgrade record, or null without a row.
    WeaponUpgradeSingleData* GetUpgradeRecord() const;
    // Gold of the next level; 0 at the last level and without a row.
    int32_t GetUpgradeGoldValue() const;
    bool IsFullLevel() const;

    // attribute caches (recomputed with `refresh`)
    float GetWeaponAttributeValue(WeaponAttributeType type, bool refresh);
    float GetWeaponAttributeProgress(WeaponAttributeType type, bool refresh);
    float GetWeaponAttributeUpgradeProgress(WeaponAttributeType type, bool refresh);
    float GetWeaponAddedValue(WeaponAttributeType type, bool refresh);
    std::string GetWeaponAttributeString(WeaponAttributeType type, bool refresh);
    void UnInit();

    // actions: each gold spend is written in one transaction with what it buys
    // Spends the unlock cost, unlocks the weapon and equips it; false (and the toast) without
    // the gold, false for a prop.
    bool GoldUnlockWeapon();
    // Equips the weapon and saves; props nothing.
    void WeaponEquip();
    // Trial on: equipped for the next battle without touching the saved equipment. Trial off
    // after one: the slot's default weapon again, saved.
    void SetAdTryState(bool able);
    // Spends the next level's cost and raises the level, when the kills allow it.
    WeaponUpgradeResult Upgrade();

private:
    struct AttributeCache {
        std::map<WeaponAttributeType, float> value, progress, upgradeProgress, added;
        std::map<WeaponAttributeType, std::string> text;
    };
    template <class T, class Compute>
    T Cached(std::map<WeaponAttributeType, T>& cache, WeaponAttributeType type, bool refresh,
             Compute compute);

    bool adTyrState = false;
    bool zombieAdTyrState = false;
    bool meleeAdTyrState = false;
    AttributeCache attributes;
};

} // namespace game
