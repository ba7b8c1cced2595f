#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// The sides of a battle. The player is on `VB` unless told otherwise.
// Values are stored in tables, saved games and content: never renumber.
enum class FactionType : int32_t {
    T = 0,
    VB = 1,
    Zombie = 2,
    Neutral = 3,
};

template <> struct EnumTraits<FactionType> {
    static constexpr std::array<EnumEntry<FactionType>, 4> entries{{
        {FactionType::T, "T"},
        {FactionType::VB, "VB"},
        {FactionType::Zombie, "Zombie"},
        {FactionType::Neutral, "Neutral"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FactionType>::entries),
              "FactionType: values must ascend, names be unique");

} // namespace game
