#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Throwing weapon identifiers.
// Values are stored in tables, saved games and content: never renumber.
enum class FPSThrowWeaponType : int32_t {
    None = 0,
    M67 = 1,
};

template <> struct EnumTraits<FPSThrowWeaponType> {
    static constexpr std::array<EnumEntry<FPSThrowWeaponType>, 2> entries{{
        {FPSThrowWeaponType::None, "None"},
        {FPSThrowWeaponType::M67, "M67"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FPSThrowWeaponType>::entries),
              "FPSThrowWeaponType: values must ascend, names be unique");

} // namespace game
