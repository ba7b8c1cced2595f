#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// A character's model on each side.
// Values are stored in tables, saved games and content: never renumber.
enum class CharacterModeType : int32_t {
    None = 0,
    SWAT_T = 1,
    SWAT_VB = 2,
    SAS_T = 3,
    SAS_VB = 4,
    GSG_9_T = 5,
    GSG_9_VB = 6,
};

template <> struct EnumTraits<CharacterModeType> {
    static constexpr std::array<EnumEntry<CharacterModeType>, 7> entries{{
        {CharacterModeType::None, "None"},
        {CharacterModeType::SWAT_T, "SWAT_T"},
        {CharacterModeType::SWAT_VB, "SWAT_VB"},
        {CharacterModeType::SAS_T, "SAS_T"},
        {CharacterModeType::SAS_VB, "SAS_VB"},
        {CharacterModeType::GSG_9_T, "GSG_9_T"},
        {CharacterModeType::GSG_9_VB, "GSG_9_VB"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<CharacterModeType>::entries),
              "CharacterModeType: values must ascend, names be unique");

} // namespace game
