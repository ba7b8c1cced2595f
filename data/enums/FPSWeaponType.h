#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Weapon kinds.
// Values are stored in tables, saved games and content: never renumber.
enum class FPSWeaponType : int32_t {
    None = 0,
    Melee = 1,
    Shooter = 2,
    Throw = 3,
};

template <> struct EnumTraits<FPSWeaponType> {
    static constexpr std::array<EnumEntry<FPSWeaponType>, 4> entries{{
        {FPSWeaponType::None, "None"},
        {FPSWeaponType::Melee, "Melee"},
        {FPSWeaponType::Shooter, "Shooter"},
        {FPSWeaponType::Throw, "Throw"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FPSWeaponType>::entries),
              "FPSWeaponType: values must ascend, names be unique");

} // namespace game
