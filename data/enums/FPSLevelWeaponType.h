#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Firearm classes.
// Values are stored in tables, saved games and content: never renumber.
enum class FPSLevelWeaponType : int32_t {
    None = 0,
    Handgun = 1,
    Rifle = 2,
    Sinper = 3,
};

template <> struct EnumTraits<FPSLevelWeaponType> {
    static constexpr std::array<EnumEntry<FPSLevelWeaponType>, 4> entries{{
        {FPSLevelWeaponType::None, "None"},
        {FPSLevelWeaponType::Handgun, "Handgun"},
        {FPSLevelWeaponType::Rifle, "Rifle"},
        {FPSLevelWeaponType::Sinper, "Sinper"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FPSLevelWeaponType>::entries),
              "FPSLevelWeaponType: values must ascend, names be unique");

} // namespace game
