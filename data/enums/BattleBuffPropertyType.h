/*
 * Numbers the values a tower buff can change and gives each number its name in a compile-time
 * table. Values run from 0 to 13 without a gap, so here a value is also its index in the table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// The player battle value a tower buff changes.
// Values are stored in tables, saved games and content: never renumber.
enum class BattleBuffPropertyType : int32_t {
    None = 0,
    BaseHealth = 1,
    BaseDamage = 2,
    HeadDamage = 3,
    MoveSpeed = 4,
    ShotSpeed = 5,
    ReloadSpeed = 6,
    // The Get entries have no fixed offset from FPSPropType: GetGrenade is 7 against Grenade 1,
    // while GetCartridge is 8 against Cartridge 5. Map them case by case.
    GetGrenade = 7,
    GetCartridge = 8,
    GetBloodTonic = 9,
    GetRPGBullet = 10,
    // Sits between two Get values, so the Get and Ban groups are not contiguous ranges.
    BanProp = 11,
    GetWeapon = 12,
    BanWeapon = 13,
};

template <> struct EnumTraits<BattleBuffPropertyType> {
    static constexpr std::array<EnumEntry<BattleBuffPropertyType>, 14> entries{{
        {BattleBuffPropertyType::None, "None"},
        {BattleBuffPropertyType::BaseHealth, "BaseHealth"},
        {BattleBuffPropertyType::BaseDamage, "BaseDamage"},
        {BattleBuffPropertyType::HeadDamage, "HeadDamage"},
        {BattleBuffPropertyType::MoveSpeed, "MoveSpeed"},
        {BattleBuffPropertyType::ShotSpeed, "ShotSpeed"},
        {BattleBuffPropertyType::ReloadSpeed, "ReloadSpeed"},
        {BattleBuffPropertyType::GetGrenade, "GetGrenade"},
        {BattleBuffPropertyType::GetCartridge, "GetCartridge"},
        {BattleBuffPropertyType::GetBloodTonic, "GetBloodTonic"},
        {BattleBuffPropertyType::GetRPGBullet, "GetRPGBullet"},
        {BattleBuffPropertyType::BanProp, "BanProp"},
        {BattleBuffPropertyType::GetWeapon, "GetWeapon"},
        {BattleBuffPropertyType::BanWeapon, "BanWeapon"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<BattleBuffPropertyType>::entries),
              "BattleBuffPropertyType: values must ascend, names be unique");

} // namespace game
