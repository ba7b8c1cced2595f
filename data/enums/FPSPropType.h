#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Prop kinds; the key of the saved prop dictionary.
// Values are stored in tables, saved games and content: never renumber.
enum class FPSPropType : int32_t {
    None = 0,
    Grenade = 1,
    BloodTonic = 2,
    Boots = 3,
    Armor = 4,
    Cartridge = 5,
    RPGBullet = 6,
};

template <> struct EnumTraits<FPSPropType> {
    static constexpr std::array<EnumEntry<FPSPropType>, 7> entries{{
        {FPSPropType::None, "None"},
        {FPSPropType::Grenade, "Grenade"},
        {FPSPropType::BloodTonic, "BloodTonic"},
        {FPSPropType::Boots, "Boots"},
        {FPSPropType::Armor, "Armor"},
        {FPSPropType::Cartridge, "Cartridge"},
        {FPSPropType::RPGBullet, "RPGBullet"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FPSPropType>::entries),
              "FPSPropType: values must ascend, names be unique");

} // namespace game
