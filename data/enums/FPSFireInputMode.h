#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// How the fire button fires a weapon.
// Values are stored in tables, saved games and content: never renumber.
enum class FPSFireInputMode : int32_t {
    Touch = 0,
    TouchUp = 1,
    TouchAndAim = 2,
    TouchAndAimCloseScope = 3,
};

template <> struct EnumTraits<FPSFireInputMode> {
    static constexpr std::array<EnumEntry<FPSFireInputMode>, 4> entries{{
        {FPSFireInputMode::Touch, "Touch"},
        {FPSFireInputMode::TouchUp, "TouchUp"},
        {FPSFireInputMode::TouchAndAim, "TouchAndAim"},
        {FPSFireInputMode::TouchAndAimCloseScope, "TouchAndAimCloseScope"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<FPSFireInputMode>::entries),
              "FPSFireInputMode: values must ascend, names be unique");

} // namespace game
