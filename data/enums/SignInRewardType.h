/*
 * Numbers the seven sign-in rewards from zero and pairs each with its name in a table checked at
 * compile time.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// The seven sign-in days.
// Values are stored in tables, saved games and content: never renumber.
enum class SignInRewardType : int32_t {
    // Day n has value n - 1, so Day7Reward is 6. There is no None member: a zero-initialised value
    // already means the first day.
    Day1Reward = 0,
    Day2Reward = 1,
    Day3Reward = 2,
    Day4Reward = 3,
    Day5Reward = 4,
    Day6Reward = 5,
    Day7Reward = 6,
};

template <> struct EnumTraits<SignInRewardType> {
    // Seven rows, indexes 0 to 6, each index equal to its member's value.
    static constexpr std::array<EnumEntry<SignInRewardType>, 7> entries{{
        {SignInRewardType::Day1Reward, "Day1Reward"},
        {SignInRewardType::Day2Reward, "Day2Reward"},
        {SignInRewardType::Day3Reward, "Day3Reward"},
        {SignInRewardType::Day4Reward, "Day4Reward"},
        {SignInRewardType::Day5Reward, "Day5Reward"},
        {SignInRewardType::Day6Reward, "Day6Reward"},
        {SignInRewardType::Day7Reward, "Day7Reward"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<SignInRewardType>::entries),
              "SignInRewardType: values must ascend, names be unique");

} // namespace game
