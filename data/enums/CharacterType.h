#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Playable characters.
// Values are stored in tables, saved games and content: never renumber.
enum class CharacterType : int32_t {
    None = 0,
    SWAT = 1,
    SAS = 2,
    GSG_9 = 3,
};

template <> struct EnumTraits<CharacterType> {
    static constexpr std::array<EnumEntry<CharacterType>, 4> entries{{
        {CharacterType::None, "None"},
        {CharacterType::SWAT, "SWAT"},
        {CharacterType::SAS, "SAS"},
        {CharacterType::GSG_9, "GSG_9"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<CharacterType>::entries),
              "CharacterType: values must ascend, names be unique");

} // namespace game
