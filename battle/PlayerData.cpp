/*
 * Holds what the player brings into a battle: base values, scales, loadout, buffs and weapons on
 * trial. InitData sets the base values and the talent part of the scales; ResetData then clears
 * the buff lists, rebuilds the loadout for the mode and, in the tower, applies the floor's
 * debuffs. A buff passes from AddBuff through BuffState to ResetBuffProperty, which changes a
 * scale, a prop count, a ban list or an equipped gun. Campaign loadouts come from the equipped
 * weapons, arena loadouts from the picks in MatchData, so those picks must be up to date before
 * ResetWeaponData runs.
 */
#include "battle/PlayerData.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/records/PlayerBaseAttribute.h"
#include "data/save/LocalData.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

// Gives None when there are no weapon rules for the run, so callers still get a value for each
// slot.
FPSShooterWeaponType DefaultShot(FPSWeaponEquipState slot) {
    auto rules = FPSWeaponStateRules::OfRun();
    return rules ? rules->GetDefaultEquipShotWeapon(slot) : FPSShooterWeaponType::None;
}

FPSMeleeWeaponType DefaultMelee() {
    auto rules = FPSWeaponStateRules::OfRun();
    return rules ? rules->GetDefaultEquipMeleeWeapon(FPSWeaponEquipState::Equip2MeleeSlot)
                 : FPSMeleeWeaponType::None;
}

template <class T> bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void PlayerData::SetTalentScales() {
    PlayerHealthScale = PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType::HealthPoint);
    DamageScale = PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType::BaseDamage);
    // This scale is stored with its 1 included, unlike the others: a talent total of 0.25 becomes
    // 1.25 here, while the same total for damage stays 0.25. ResetBuffProperty has to add the 1
    // again when it rebuilds the value.
    HeadshotDamageScale =
        PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType::HeadShotDamage) + 1.0f;
    PlayerMoveSpeedScale =
        PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType::MovingSpeed);
    // No talent feeds these two; a buff sets them, so 0 also wipes what the last battle's buffs
    // left.
    ShotSpeedScale = 0.0f;
    ReloadSpeedScale = 0.0f;
}

void PlayerData::InitData() {
    ClearBuffData();
    PlayerHealth = 100;
    PlayerMoveSpeed = 5.0f;
    DefaultJumpSpeed = 6.0f;
    BloodTonicAddHealthRate = 1.0f;
    PlayerIdleAddHealthRate = 0.2f;
    SetTalentScales();
    IsPickUpWeapon = false;
}

void PlayerData::ResetData(bool resetData) {
    AutoLockData_.ResetData(true);
    CameraFireOffsetAble = false;
    const ModeData& mode = BattleData::Mode;
    // After a pickup the arena picks are read again from the equipped weapons. This has to happen
    // before ResetWeaponData, which builds the loadout from them. IsPickUpWeapon stays set here;
    // InitData is what clears it.
    if (IsPickUpWeapon && mode.IsPVPMode) {
        MatchData::UpdateWeaponType(mode.playMode);
    }
    // The lists are emptied before InitBuffs fills them again; in the other order the floor's bans
    // and props would be lost.
    ClearBuffData();
    ResetWeaponData();
    if (resetData && mode.playMode == LevelType::Skyscraper) {
        // A replay does not run InitData: the last attempt's buffs must not stay in the scales.
        SetTalentScales();
        InitBuffs(mode.playLevel);
    }
}

// Clears the lists but not the scales, BuffState or buffLentReplaced. The last must outlive a
// restart, since ReturnBuffWeapons still needs to know which guns were replaced.
void PlayerData::ClearBuffData() {
    TempBanWeapon.clear();
    TempBanProp.clear();
    TempPropState.clear();
    TempBuffTryShooterWeaponState.clear();
}

// StartWeaponName is not touched, so a caller that rebuilds the loadout has to set it as well.
void PlayerData::ClearAllWeapon() {
    ShooterWeapon.clear();
    ThrowWeapon.clear();
    MeleeWeapon = FPSMeleeWeaponType::None;
    C4Weapon = FPSMeleeWeaponType::None;
}

void PlayerData::EquipProp(bool grenade, bool rpg, bool c4) {
    if (grenade) {
        ThrowWeapon.push_back(FPSThrowWeaponType::M67);
    }
    if (rpg) {
        ShooterWeapon.push_back(FPSShooterWeaponType::RPG);
    }
    if (c4) {
        C4Weapon = FPSMeleeWeaponType::C4;
    }
}

void PlayerData::ChangeMainWeapon(FPSShooterWeaponType type) {
    // Added at the end of the list; the guns already carried stay, and the new one becomes the
    // start weapon by name.
    ShooterWeapon.push_back(type);
    StartWeaponName = EnumName(type);
}

void PlayerData::ResetWeaponData() {
    const LevelType mode = BattleData::Mode.playMode;
    if (mode == LevelType::Mission || mode == LevelType::Skyscraper) {
        ResetCampaignWeapons();
    } else {
        ResetArenaWeapons(mode);
    }
}

void PlayerData::ResetCampaignWeapons() {
    ClearAllWeapon();
    MeleeWeapon = DefaultMelee();
    // One entry is added per slot, even a None, so the list has three guns in a fixed order and
    // front() below is the main slot's.
    for (FPSWeaponEquipState slot :
         {FPSWeaponEquipState::Equip2MainSlot, FPSWeaponEquipState::Equip2SniperSlot,
          FPSWeaponEquipState::Equip2ShotgunSlot}) {
        ShooterWeapon.push_back(DefaultShot(slot));
    }
    EquipProp(true, true, false);
    StartWeaponName = EnumName(ShooterWeapon.front());
}

void PlayerData::ResetArenaWeapons(LevelType mode) {
    const auto main = MatchData::CurrentMainWeapon;
    const auto sniper = MatchData::CurrentSniperWeapon;
    const auto shotgun = MatchData::CurrentShotGunWeapon;
    const auto melee = MatchData::CurrentMeleeWeapon;
    switch (mode) {
    case LevelType::PVPMelee:
        ClearAllWeapon();
        MeleeWeapon = melee;
        StartWeaponName = EnumName(melee);
        return;
    case LevelType::PVPSniper:
        ClearAllWeapon();
        MeleeWeapon = melee;
        ShooterWeapon = {sniper};
        StartWeaponName = EnumName(sniper);
        return;
    case LevelType::PVPTeam:
    case LevelType::PVPPersonal:
    case LevelType::PVPBlasting:
        ClearAllWeapon();
        MeleeWeapon = melee;
        // Here a missing pick stays in the list as None, while the elimination case below leaves
        // it out.
        ShooterWeapon = {main, sniper, shotgun};
        EquipProp(true, true, mode == LevelType::PVPBlasting);
        StartWeaponName = EnumName(main);
        return;
    case LevelType::PVPElimination:
        ClearAllWeapon();
        MeleeWeapon = melee;
        for (FPSShooterWeaponType gun : {main, sniper, shotgun}) {
            if (gun != FPSShooterWeaponType::None) {
                ShooterWeapon.push_back(gun);
            }
        }
        // Must come before EquipProp, which adds the RPG to the same list. With no gun picked, the
        // list is empty at this point and the melee weapon is the start weapon; one line later the
        // RPG would be at the front and be chosen instead.
        StartWeaponName = ShooterWeapon.empty() ? EnumName(melee) : EnumName(ShooterWeapon.front());
        EquipProp(true, true, false);
        return;
    case LevelType::PVPZombie:
        ClearAllWeapon();
        MeleeWeapon = melee;
        ShooterWeapon = {shotgun, main, sniper};
        EquipProp(true, true, false);
        // PlayerIsZombie has to be decided before the loadout is built. A human starts with the
        // main gun although the shotgun is first in the list.
        StartWeaponName = BattleData::Settlement.PlayerIsZombie ? EnumName(melee) : EnumName(main);
        return;
    default:
        return; // a kind without a loadout keeps the last one
    }
}

void PlayerData::InitBuffs(int32_t floor) {
    // A fresh state drops the buffs of the last attempt before the floor's own are drawn.
    BuffState = BattleBuffState();
    BuffState.InitBuff(floor);
    if (BuffState.IsDebuffFloor) {
        // Iterates over a copy, because AddBuff changes BuffState during the loop.
        const std::vector<int32_t> debuffs = BuffState.DebuffList;
        for (int32_t id : debuffs) {
            AddBuff(id);
        }
    }
}

void PlayerData::AddBuff(int32_t buffID) {
    if (!GlobalData::tableData) {
        return;
    }
    const BattleBuffDefine* buff = GlobalData::tableData->GetBattleBuffByID(buffID);
    if (buff == nullptr) {
        return;
    }
    // BuffState takes the row first, as ResetBuffProperty asks it for the value of that property.
    // An unknown id or a missing table ends the method earlier and changes nothing.
    BuffState.AddBuff(*buff);
    ResetBuffProperty(*buff);
}

void PlayerData::GrantProp(FPSPropType prop, int32_t count) {
    auto found = TempPropState.find(prop);
    if (found == TempPropState.end()) {
        TempPropState[prop] = count;
    } else if (found->second > 0) {
        found->second += count;
    }
}

void PlayerData::ResetBuffProperty(const BattleBuffDefine& buffDef) {
    const float buff = BuffState.GetBuffProtecty(buffDef.PropertyType);
    // What this number means depends on the property: an amount for the four Get props, and an
    // enum value for a banned prop, a lent gun or a banned slot. The table has to hold valid enum
    // values there, as the casts below do not check them.
    const int32_t param = buffDef.PropertyParam;
    switch (buffDef.PropertyType) {
    case BattleBuffPropertyType::BaseHealth:
        // Computed afresh from the buff value and the talent total, not added to the old scale, so
        // running it twice does not count a buff twice. With 0.2 from buffs and 0.1 from talents
        // the result is 0.3 each time.
        PlayerHealthScale =
            buff + PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType::HealthPoint);
        break;
    case BattleBuffPropertyType::BaseDamage:
        DamageScale =
            buff + PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType::BaseDamage);
        break;
    case BattleBuffPropertyType::HeadDamage:
        HeadshotDamageScale =
            buff + PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType::HeadShotDamage) +
            1.0f;
        break;
    case BattleBuffPropertyType::MoveSpeed:
        PlayerMoveSpeedScale =
            buff + PlayerBaseAttribute::GetPlayerAttributeTotalValue(PlayerAttributeType::MovingSpeed);
        break;
    case BattleBuffPropertyType::ShotSpeed:
        ShotSpeedScale = buff;
        break;
    case BattleBuffPropertyType::ReloadSpeed:
        ReloadSpeedScale = buff;
        break;
    case BattleBuffPropertyType::GetGrenade:
        GrantProp(FPSPropType::Grenade, param);
        break;
    case BattleBuffPropertyType::GetCartridge:
        GrantProp(FPSPropType::Cartridge, param);
        break;
    case BattleBuffPropertyType::GetBloodTonic:
        GrantProp(FPSPropType::BloodTonic, param);
        break;
    case BattleBuffPropertyType::GetRPGBullet:
        GrantProp(FPSPropType::RPGBullet, param);
        break;
    case BattleBuffPropertyType::BanProp:
        TempBanProp.push_back(static_cast<FPSPropType>(param));
        break;
    case BattleBuffPropertyType::GetWeapon:
        LendBuffWeapon(static_cast<FPSShooterWeaponType>(param));
        break;
    case BattleBuffPropertyType::BanWeapon:
        TempBanWeapon.push_back(static_cast<FPSWeaponEquipState>(param));
        break;
    // Other properties change nothing here, though AddBuff has already entered the buff in
    // BuffState.
    default:
        break;
    }
}

void PlayerData::LendBuffWeapon(FPSShooterWeaponType gun) {
    // Equipped in its slot for this battle, so every rebuilt loadout carries it; the gun the
    // slot held is remembered once and handed back by the settlement.
    if (auto rules = FPSWeaponStateRules::OfRun()) {
        const FPSShooterWeaponType held = rules->GetDefaultEquipShotWeapon(rules->GetSlot(gun));
        // Nothing is remembered when the gun is already the one in its slot, and a gun already on
        // the list is not added again.
        if (held != gun && !Contains(buffLentReplaced, held)) {
            buffLentReplaced.push_back(held);
        }
        rules->SwitchWeaponEquipStateBackScene(gun);
    }
    TempBuffTryShooterWeaponState.push_back(gun);
}

void PlayerData::ReturnBuffWeapons() {
    if (auto rules = FPSWeaponStateRules::OfRun()) {
        for (FPSShooterWeaponType gun : buffLentReplaced) {
            rules->SwitchWeaponEquipStateBackScene(gun);
        }
    }
    // Emptied at the end, so a second call switches nothing.
    buffLentReplaced.clear();
}

int32_t PlayerData::GetBuffPropState(FPSPropType prop) const {
    auto found = TempPropState.find(prop);
    // No entry and an entry of 0 look the same to the caller.
    return found == TempPropState.end() ? 0 : found->second;
}

bool PlayerData::IsBanProp(FPSPropType prop) const {
    return Contains(TempBanProp, prop);
}

bool PlayerData::IsBanWeapon(FPSWeaponEquipState slot) const {
    return Contains(TempBanWeapon, slot);
}

// Returns the first gun slot that is not the one passed: the main slot leads to sniper, any other
// to main. It looks at the argument alone and does not consult TempBanWeapon, so a caller with
// several bans has to check the answer with IsBanWeapon.
FPSWeaponEquipState PlayerData::GetEquipTypeByBanSlot(FPSWeaponEquipState slot) {
    for (FPSWeaponEquipState other :
         {FPSWeaponEquipState::Equip2MainSlot, FPSWeaponEquipState::Equip2SniperSlot,
          FPSWeaponEquipState::Equip2ShotgunSlot}) {
        if (other != slot) {
            return other;
        }
    }
    return FPSWeaponEquipState::Equip2MainSlot;
}

void PlayerData::AddAdTyrWeapon(FPSShooterWeaponType type) {
    // Keeps each type once in the list, however often it is granted.
    if (!IsAdTryWeapon(type)) {
        TempAdTryShooterWeaponState.push_back(type);
    }
}

void PlayerData::AddAdTyrWeapon(FPSMeleeWeaponType type) {
    if (!IsAdTryWeapon(type)) {
        TempTryMeleeWeaponState.push_back(type);
    }
}

bool PlayerData::IsAdTryWeapon(FPSShooterWeaponType type) const {
    return Contains(TempAdTryShooterWeaponState, type);
}

bool PlayerData::IsAdTryWeapon(FPSMeleeWeaponType type) const {
    return Contains(TempTryMeleeWeaponState, type);
}

// The two trial lists are emptied here and not by ClearBuffData, so trial weapons stay through
// InitData and ResetData until this is called.
void PlayerData::ClearAdTyrWeaponState() {
    TempAdTryShooterWeaponState.clear();
    TempTryMeleeWeaponState.clear();
}

} // namespace game
