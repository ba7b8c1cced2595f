/*
 * Numbers the weapon attributes that can be upgraded and names them in a checked table;
 * GlobalData::GetAttributeMax takes one with an equip slot to look up a maximum.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Upgradable weapon attributes.
// Values are stored in tables, saved games and content: never renumber.
enum class WeaponAttributeType : int32_t {
    // Zero is taken by None, so a zero-initialised value names no real attribute.
    None = 0,
    WeaponDamage = 1,
    MaxHealth = 2,
    CartridgeMax = 3,
    AttackDistance = 4,
    MovingSpeed = 5,
    AttackSpeed = 6,
};

template <> struct EnumTraits<WeaponAttributeType> {
    // Values run 0 to 6 without gaps, hence seven rows in ascending order.
    static constexpr std::array<EnumEntry<WeaponAttributeType>, 7> entries{{
        {WeaponAttributeType::None, "None"},
        {WeaponAttributeType::WeaponDamage, "WeaponDamage"},
        {WeaponAttributeType::MaxHealth, "MaxHealth"},
        {WeaponAttributeType::CartridgeMax, "CartridgeMax"},
        {WeaponAttributeType::AttackDistance, "AttackDistance"},
        {WeaponAttributeType::MovingSpeed, "MovingSpeed"},
        {WeaponAttributeType::AttackSpeed, "AttackSpeed"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<WeaponAttributeType>::entries),
              "WeaponAttributeType: values must ascend, names be unique");

} // namespace game
