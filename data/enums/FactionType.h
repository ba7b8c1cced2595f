#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// The tag a computer-controlled character of a side carries ("DeadAI" for any other value, which
// dead bodies take so that neither side counts them).
constexpr std::string_view AIFactionTag(FactionType faction) {
    switch (faction) {
    case FactionType::T:
        return "Enemy";
    case FactionType::VB:
        return "CompanionAI";
    case FactionType::Zombie:
        return "Zombie";
    default:
        return "DeadAI";
    }
}

} // namespace game
