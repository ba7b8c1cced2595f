/*
 * Numbers the guides from 0 to 6 and pairs each value with its name in a table that is checked at
 * compile time.
 */
#pragma once

#include "core/framework/utils/EnumNames.h"

#include <array>
#include <cstdint>

namespace game {

// The guides the guide hand can point out; authored in the guide's size list.
enum class FunGuideOpenState : int32_t {
    GradeApp = 0,
    SignIn = 1,
    BoxReward = 2,
    Weapon = 3,
    RandomReward = 4,
    PVP = 5,
    Level = 6,
};

template <> struct EnumTraits<FunGuideOpenState> {
    // The size is written out, so adding a guide means adding its row and raising the 7; an eighth
    // row alone does not compile.
    static constexpr std::array<EnumEntry<FunGuideOpenState>, 7> entries{{
        {FunGuideOpenState::GradeApp, "GradeApp"},
        {FunGuideOpenState::SignIn, "SignIn"},
        {FunGuideOpenState::BoxReward, "BoxReward"},
        {FunGuideOpenState::Weapon, "Weapon"},
        {FunGuideOpenState::RandomReward, "RandomReward"},
        {FunGuideOpenState::PVP, "PVP"},
        {FunGuideOpenState::Level, "Level"},
    }};
};
// Keep new rows in ascending order of value, or the build stops here.
static_assert(IsValidEnumTable(EnumTraits<FunGuideOpenState>::entries),
              "FunGuideOpenState: values must ascend, names be unique");

} // namespace game
