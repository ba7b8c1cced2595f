#pragma once

#include "battle/BattleBuffState.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSThrowWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/LevelType.h"
#include "weapons/AutoLockData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

struct BattleBuffDefine;

// The player's side of the battle state (BattleData::Player): the loadout the weapon manager
// builds from, the base numbers, the scales from the saved talents and the tower's buffs, the
// buffs' bans and temporary props, the weapons lent for an advertisement and the per-frame
// flags the movement, look and weapon components share. One object for the whole run.
class PlayerData {
public:
    // per-frame state
    bool CameraFireOffsetAble = false;
    float CameraFireOffsetHor = 0.0f;
    float CameraFireOffsetVer = 0.0f;
    float CameraFireRecoverSpeed = 0.0f;
    float GlobalRotate = 0.0f;
    float GlobalCameraRotate = 0.0f;
    bool IsRightFireDown = false;
    bool IsLeftFireDown = false;
    bool IsAimTarget = false;
    bool IsShooting = false;
    bool IsMoveing = false;
    bool IsRotateing = false;
    bool IsOnGround = true;
    bool IsOpenScope = false;
    bool IsPickUpWeapon = false;
    AutoLockData AutoLockData_; // the aim assist's parameters and shared lock

    // loadout
    std::string StartWeaponName; // member name of the weapon held at start
    std::vector<FPSShooterWeaponType> ShooterWeapon;
    std::vector<FPSThrowWeaponType> ThrowWeapon;
    FPSMeleeWeaponType MeleeWeapon = FPSMeleeWeaponType::None;
    FPSMeleeWeaponType C4Weapon = FPSMeleeWeaponType::None;
    BattleBuffState BuffState;

    // base numbers and additive scales
    int32_t PlayerHealth = 100;
    float PlayerMoveSpeed = 5.0f;
    float DefaultJumpSpeed = 6.0f;
    float BloodTonicAddHealthRate = 1.0f;
    float PlayerIdleAddHealthRate = 0.2f;
    float PlayerHealthScale = 0.0f;
    float DamageScale = 0.0f;
    float HeadshotDamageScale = 0.0f;
    float PlayerMoveSpeedScale = 0.0f;
    float ShotSpeedScale = 0.0f;
    float ReloadSpeedScale = 0.0f;

    // the buffs' bans, temporary props and loans
    std::vector<FPSWeaponEquipState> TempBanWeapon;
    std::vector<FPSPropType> TempBanProp;
    std::map<FPSPropType, int32_t> TempPropState;
    std::vector<FPSShooterWeaponType> TempBuffTryShooterWeaponState;
    std::vector<FPSShooterWeaponType> TempAdTryShooterWeaponState;
    std::vector<FPSMeleeWeaponType> TempTryMeleeWeaponState;
    int32_t uiLastModelType = 0;

    // battle start: base numbers and the talent scales
    void InitData();
    // Start, revive, round, replay, next level: loadout rebuilt, buff bans and props cleared; a
    // full reset in the tower draws the floor's buffs again on the talent scales alone.
    void ResetData(bool resetData);
    void ClearBuffData();
    void ResetWeaponData();
    void ClearAllWeapon();
    void EquipProp(bool grenade, bool rpg, bool c4);
    void ChangeMainWeapon(FPSShooterWeaponType type);

    // tower buffs
    void InitBuffs(int32_t floor);
    void AddBuff(int32_t buffID);
    void ResetBuffProperty(const BattleBuffDefine& buffDef);
    void SetBuffProp(FPSPropType propType, int32_t count) { TempPropState[propType] = count; }
    int32_t GetBuffPropState(FPSPropType prop) const;
    bool IsBanProp(FPSPropType prop) const;
    bool IsBanWeapon(FPSWeaponEquipState slot) const;
    static FPSWeaponEquipState GetEquipTypeByBanSlot(FPSWeaponEquipState slot);

    // scales
    float GetHealthScale() const { return PlayerHealthScale; }
    float GetMoveSpeedScale() const { return PlayerMoveSpeedScale; }
    float GetShotSpeedScale() const { return ShotSpeedScale; }
    float GetDamageScale(bool isheadShot) const {
        return DamageScale + (isheadShot ? HeadshotDamageScale : 0.0f);
    }
    float GetReloadSpeedScale(float originTime) const { return originTime / (ReloadSpeedScale + 1.0f); }

    // advertisement loans (cleared by every settlement)
    void AddAdTyrWeapon(FPSShooterWeaponType type);
    void AddAdTyrWeapon(FPSMeleeWeaponType type);
    bool IsAdTryWeapon(FPSShooterWeaponType type) const;
    bool IsAdTryWeapon(FPSMeleeWeaponType type) const;
    void ClearAdTyrWeaponState();
    // The settlement: every slot a buff lent a gun into holds its own gun again.
    void ReturnBuffWeapons();

private:
    void SetTalentScales();
    void GrantProp(FPSPropType prop, int32_t count);
    void LendBuffWeapon(FPSShooterWeaponType gun);
    void ResetCampaignWeapons();
    void ResetArenaWeapons(LevelType mode);

    std::vector<FPSShooterWeaponType> buffLentReplaced; // guns a buff loan took out of their slot
};

} // namespace game
