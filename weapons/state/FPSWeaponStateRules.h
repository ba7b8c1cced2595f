#pragma once

#include "data/config/MeleeWeaponDefine.h"
#include "data/config/WeaponsDefine.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/GoodsType.h"
#include "data/records/FPSWeaponState.h"

#include <optional>

namespace game {

class Config;
class LocalData;
class WeaponInfo;
struct ShooterWeaponItem;

// The saved unlock and equip progress of every firearm and melee weapon, answered and changed
// over the saved game, the `Weapons` and `MeleeWeapon` tables and the weapons asset it is given
// (all must outlive it). Equipping does not look at the unlock state; `CheckWeaponState` undoes
// an equipped lock. Main thread only.
class FPSWeaponStateRules {
public:
    FPSWeaponStateRules(LocalData& localData, const Config& tables, const WeaponInfo& weapons);
    // Over the run's saved game, tables and weapons asset (GlobalData); none outside a run.
    static std::optional<FPSWeaponStateRules> OfRun();

    // slots and records (a weapon without a definition is a main-slot weapon)
    FPSWeaponEquipState GetSlot(FPSShooterWeaponType gun) const;
    FPSWeaponEquipState GetSlot(FPSMeleeWeaponType melee) const;
    // The saved record, or a fresh record (energy 0, not equipped)
    // that is not kept, valid until the next call.
    FPSWeaponState& GetWeaponState(FPSShooterWeaponType gun);
    FPSWeaponState& GetMeleeState(FPSMeleeWeaponType melee);
    const WeaponsDefine* GetWeaponDefine(FPSShooterWeaponType gun) const;
    const MeleeWeaponDefine* GetMeleeDefine(FPSMeleeWeaponType melee) const;
    GoodsType GetGoodsType(FPSShooterWeaponType gun) const;
    GoodsType GetGoodsType(FPSMeleeWeaponType melee) const;

    // unlocking (a weapon without a table row is locked, with no energy to gain)
    bool GetWeaponIsUnlock(FPSShooterWeaponType gun);
    bool GetMeleeIsUnlock(FPSMeleeWeaponType melee);
    int32_t GetWeaponEnergyMax(FPSShooterWeaponType gun) const;
    int32_t GetMeleeEnergyMax(FPSMeleeWeaponType melee) const;
    int32_t GetWeaponEnergyAdReward(FPSShooterWeaponType gun) const;
    int32_t GetWeaponEnergyLevelReward(FPSShooterWeaponType gun) const;
    float GetWeaponEnergyPropgress(FPSShooterWeaponType gun);
    FPSShooterWeaponType GetCurrentLockWeapon();
    FPSMeleeWeaponType GetCurrentLockMelee();

    // equipping
    bool GetWeaponIsEquip(FPSShooterWeaponType gun);
    bool GetMeleeIsEquip(FPSMeleeWeaponType melee);
    void SwitchWeaponEquipState(FPSShooterWeaponType gun, bool saveNow);
    void SwitchMeleeWeaponEquipState(FPSMeleeWeaponType melee, bool saveNow);
    // As SwitchWeaponEquipState, each changed record written on the return to the main scene.
    void SwitchWeaponEquipStateBackScene(FPSShooterWeaponType gun);
    void SwitchWeaponEquipStateToDefault(FPSShooterWeaponType gun, bool saveNow);
    void SwitchMeleeWeaponEquipStateToDefault(FPSMeleeWeaponType melee, bool saveNow);

    // defaults
    static FPSShooterWeaponType GetDefaultWeapon(FPSWeaponEquipState slot);
    static FPSMeleeWeaponType GetDefaultMeleeWeapon(FPSWeaponEquipState slot);
    FPSShooterWeaponType GetDefaultEquipShotWeapon(FPSWeaponEquipState slot);
    FPSMeleeWeaponType GetDefaultEquipMeleeWeapon(FPSWeaponEquipState slot);
    // Null only when the weapons asset has no firearm.
    const ShooterWeaponItem* GetCurrentEquipedMainWeaponModel();

    // No weapon stays equipped while locked; writes both weapon maps.
    void CheckWeaponState();

private:
    // Unequips every other weapon of the slot and equips `gun`; with `backScene` each changed
    // record goes to the saved game's deferred writer.
    void EquipFirearm(FPSShooterWeaponType gun, bool backScene);

    LocalData& localData;
    const Config& tables;
    const WeaponInfo& weapons;
    FPSWeaponState scratch;
};

} // namespace game
