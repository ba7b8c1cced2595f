#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// How a character is obtained.
// Values are stored in tables, saved games and content: never renumber.
enum class CharacterUnlockType : int32_t {
    None = 0,
    Default = 1,
    Gold = 2,
    RewardAD = 4,
};

template <> struct EnumTraits<CharacterUnlockType> {
    static constexpr std::array<EnumEntry<CharacterUnlockType>, 4> entries{{
        {CharacterUnlockType::None, "None"},
        {CharacterUnlockType::Default, "Default"},
        {CharacterUnlockType::Gold, "Gold"},
        {CharacterUnlockType::RewardAD, "RewardAD"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<CharacterUnlockType>::entries),
              "CharacterUnlockType: values must ascend, names be unique");

} // namespace game
