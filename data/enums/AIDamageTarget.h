#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// What a side may damage. A damage-target mask holds bit n for the member of value n
// (`Player` is mask bit 4); mask 0 targets nothing and -1 everything.
// Values are stored in tables, saved games and content: never renumber.
enum class AIDamageTarget : int32_t {
    T = 0,
    VB = 1,
    Player = 2,
    Zombie = 3,
    None = 4,
};

template <> struct EnumTraits<AIDamageTarget> {
    static constexpr std::array<EnumEntry<AIDamageTarget>, 5> entries{{
        {AIDamageTarget::T, "T"},
        {AIDamageTarget::VB, "VB"},
        {AIDamageTarget::Player, "Player"},
        {AIDamageTarget::Zombie, "Zombie"},
        {AIDamageTarget::None, "None"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<AIDamageTarget>::entries),
              "AIDamageTarget: values must ascend, names be unique");

} // namespace game
