/*
 * Gives each special weapon function a fixed number and pairs that number with its name in a table
 * checked at compile time.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Special weapon functions and the buttons that switch them.
// Values are stored in tables, saved games and content: never renumber.
enum class FPSWeaponSpecialType : int32_t {
    None = 0,
    // Values 1 to 6 run in pairs, a function and then its Cancel member one higher: Silencer is 5,
    // CancelSilencer 6.
    _2XScope = 1,
    Cancel_2XScope = 2,
    ThreeAmmoMode = 3,
    CancelThreeAmmoMode = 4,
    Silencer = 5,
    CancelSilencer = 6,
    // The two melee values are alternatives to each other, with no Cancel member.
    MeleeWeaponNormal = 7,
    MeleeWeaponSpecial = 8,
};

template <> struct EnumTraits<FPSWeaponSpecialType> {
    // The size is written out, so a new member needs its row here and 9 raised to 10.
    static constexpr std::array<EnumEntry<FPSWeaponSpecialType>, 9> entries{{
        {FPSWeaponSpecialType::None, "None"},
        {FPSWeaponSpecialType::_2XScope, "_2XScope"},
        {FPSWeaponSpecialType::Cancel_2XScope, "Cancel_2XScope"},
        {FPSWeaponSpecialType::ThreeAmmoMode, "ThreeAmmoMode"},
        {FPSWeaponSpecialType::CancelThreeAmmoMode, "CancelThreeAmmoMode"},
        {FPSWeaponSpecialType::Silencer, "Silencer"},
        {FPSWeaponSpecialType::CancelSilencer, "CancelSilencer"},
        {FPSWeaponSpecialType::MeleeWeaponNormal, "MeleeWeaponNormal"},
        {FPSWeaponSpecialType::MeleeWeaponSpecial, "MeleeWeaponSpecial"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FPSWeaponSpecialType>::entries),
              "FPSWeaponSpecialType: values must ascend, names be unique");

} // namespace game
