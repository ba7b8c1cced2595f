#pragma once

#include "core/framework/utils/EnumNames.h"

#include <array>
#include <cstdint>

namespace game {

// How the in-battle pause panel closes: `None` only restores the time scale, `Close` goes back
// to the battle, `Replay` and `Home` end it that way.
enum class SettingCloseType : int32_t {
    None = 0,
    Close = 1,
    Replay = 2,
    Home = 3,
};

template <> struct EnumTraits<SettingCloseType> {
    static constexpr std::array<EnumEntry<SettingCloseType>, 4> entries{{
        {SettingCloseType::None, "None"},
        {SettingCloseType::Close, "Close"},
        {SettingCloseType::Replay, "Replay"},
        {SettingCloseType::Home, "Home"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<SettingCloseType>::entries),
              "SettingCloseType: values must ascend, names be unique");

} // namespace game
