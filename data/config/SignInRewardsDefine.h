#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/SignInRewardType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 5, `SignInRewards`: the seven sign-in days and their reward amounts.
// Fields are the columns in column order (the column index is the tag index).
struct SignInRewardsDefine {
    int32_t ID = 0;
    SignInRewardType RewardType{};
    int32_t RewardValue = 0;

    static constexpr std::string_view tableName = "SignInRewards";
    static constexpr int32_t tableIndex = 5;
    static const std::vector<ConfigColumn<SignInRewardsDefine>>& Columns();
};

inline const std::vector<ConfigColumn<SignInRewardsDefine>>& SignInRewardsDefine::Columns() {
    static const std::vector<ConfigColumn<SignInRewardsDefine>> columns{
        MakeConfigColumn<&SignInRewardsDefine::ID>("ID"),
        MakeConfigEnumColumn<&SignInRewardsDefine::RewardType>("RewardType", "SignInRewardType"),
        MakeConfigColumn<&SignInRewardsDefine::RewardValue>("RewardValue"),
    };
    return columns;
}

} // namespace game
