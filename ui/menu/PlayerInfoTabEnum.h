/*
 * Gives each tab of the profile screen a fixed number and a text name, and checks the table of
 * pairs at compile time.
 */
#pragma once

#include "core/framework/utils/EnumNames.h"

#include <array>
#include <cstdint>

namespace game {

// The tabs of the player profile screen.
enum class PlayerInfoTabEnum : int32_t {
    None = 0,
    AchievementTab = 1,
    HeadTab = 2,
    CountryTab = 3,
    LevelTab = 4,
    SettingTab = 5,
};

// The length 6 is written out, so a new tab needs its own entry here and a higher count.
template <> struct EnumTraits<PlayerInfoTabEnum> {
    static constexpr std::array<EnumEntry<PlayerInfoTabEnum>, 6> entries{{
        {PlayerInfoTabEnum::None, "None"},
        {PlayerInfoTabEnum::AchievementTab, "AchievementTab"},
        {PlayerInfoTabEnum::HeadTab, "HeadTab"},
        {PlayerInfoTabEnum::CountryTab, "CountryTab"},
        {PlayerInfoTabEnum::LevelTab, "LevelTab"},
        {PlayerInfoTabEnum::SettingTab, "SettingTab"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<PlayerInfoTabEnum>::entries),
              "PlayerInfoTabEnum: values must ascend, names be unique");

} // namespace game
