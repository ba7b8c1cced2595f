#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Profile pictures.
// Values are stored in tables, saved games and content: never renumber.
enum class PlayerIconType : int32_t {
    Icon1 = 0,
    Icon2 = 1,
    Icon3 = 2,
    Icon4 = 3,
    Icon5 = 4,
};

template <> struct EnumTraits<PlayerIconType> {
    static constexpr std::array<EnumEntry<PlayerIconType>, 5> entries{{
        {PlayerIconType::Icon1, "Icon1"},
        {PlayerIconType::Icon2, "Icon2"},
        {PlayerIconType::Icon3, "Icon3"},
        {PlayerIconType::Icon4, "Icon4"},
        {PlayerIconType::Icon5, "Icon5"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<PlayerIconType>::entries),
              "PlayerIconType: values must ascend, names be unique");

} // namespace game
