/*
 * Numbers the features a play mode can switch on and names them in a checked table; the number is
 * also a bit position, and GlobalData::IsFunEnabled takes it together with a LevelType.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// What a play mode enables; a mode's mask holds bit n for the member of value n.
// Values are stored in tables, saved games and content: never renumber.
enum class ModeFunctionType : int32_t {
    // None has value 0 and so corresponds to bit 0, not to an empty mask.
    None = 0,
    PropGrenade = 1,
    PropHealth = 2,
    PropRPG = 3,
    PropAmmo = 4,
    // The name table repeats this spelling, so text matched against it has to use WeaponRifie as
    // well.
    WeaponRifie = 5,
    WeaponSniper = 6,
    WeaponShotgun = 7,
    WeaponMelee = 8,
    AIStartImmortal = 9,
    AIAutoLock = 10,
    PlayerSkill = 11,
    // As a worked case, value 12 is bit 12, or 1 << 12 = 4096 in the mask.
    PlayerJump = 12,
    PlayerCrouch = 13,
    ResEnableTotalInfo = 14,
    Prop = 15,
};

template <> struct EnumTraits<ModeFunctionType> {
    static constexpr std::array<EnumEntry<ModeFunctionType>, 16> entries{{
        {ModeFunctionType::None, "None"},
        {ModeFunctionType::PropGrenade, "PropGrenade"},
        {ModeFunctionType::PropHealth, "PropHealth"},
        {ModeFunctionType::PropRPG, "PropRPG"},
        {ModeFunctionType::PropAmmo, "PropAmmo"},
        {ModeFunctionType::WeaponRifie, "WeaponRifie"},
        {ModeFunctionType::WeaponSniper, "WeaponSniper"},
        {ModeFunctionType::WeaponShotgun, "WeaponShotgun"},
        {ModeFunctionType::WeaponMelee, "WeaponMelee"},
        {ModeFunctionType::AIStartImmortal, "AIStartImmortal"},
        {ModeFunctionType::AIAutoLock, "AIAutoLock"},
        {ModeFunctionType::PlayerSkill, "PlayerSkill"},
        {ModeFunctionType::PlayerJump, "PlayerJump"},
        {ModeFunctionType::PlayerCrouch, "PlayerCrouch"},
        {ModeFunctionType::ResEnableTotalInfo, "ResEnableTotalInfo"},
        {ModeFunctionType::Prop, "Prop"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<ModeFunctionType>::entries),
              "ModeFunctionType: values must ascend, names be unique");

} // namespace game
