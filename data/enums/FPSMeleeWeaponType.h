#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Melee weapon identifiers; the zombie arms and the bomb count as melee weapons.
// Values are stored in tables, saved games and content: never renumber.
enum class FPSMeleeWeaponType : int32_t {
    None = 0,
    Dagger = 1,
    Zombie1 = 2,
    Zombie2 = 3,
    Zombie3 = 4,
    ButterflyKnife = 5,
    Baton = 6,
    AXE = 7,
    Katana = 8,
    C4 = 9,
};

template <> struct EnumTraits<FPSMeleeWeaponType> {
    static constexpr std::array<EnumEntry<FPSMeleeWeaponType>, 10> entries{{
        {FPSMeleeWeaponType::None, "None"},
        {FPSMeleeWeaponType::Dagger, "Dagger"},
        {FPSMeleeWeaponType::Zombie1, "Zombie1"},
        {FPSMeleeWeaponType::Zombie2, "Zombie2"},
        {FPSMeleeWeaponType::Zombie3, "Zombie3"},
        {FPSMeleeWeaponType::ButterflyKnife, "ButterflyKnife"},
        {FPSMeleeWeaponType::Baton, "Baton"},
        {FPSMeleeWeaponType::AXE, "AXE"},
        {FPSMeleeWeaponType::Katana, "Katana"},
        {FPSMeleeWeaponType::C4, "C4"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FPSMeleeWeaponType>::entries),
              "FPSMeleeWeaponType: values must ascend, names be unique");

} // namespace game
