#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/FPSPropType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 22, `StoreReward`: rewards of the store screen: free (ReceiveType <= 0) or for a rewarded
// advertisement. Fields are the columns in column order (the column index is the tag index).
struct StoreRewardDefine {
    int32_t ID = 0;
    int32_t ReceiveType = 0;
    FPSPropType RewardTyps{};
    int32_t RewardValues = 0;
    int32_t LimitCount = 0;

    static constexpr std::string_view tableName = "StoreReward";
    static constexpr int32_t tableIndex = 22;
    static const std::vector<ConfigColumn<StoreRewardDefine>>& Columns();
};

inline const std::vector<ConfigColumn<StoreRewardDefine>>& StoreRewardDefine::Columns() {
    static const std::vector<ConfigColumn<StoreRewardDefine>> columns{
        MakeConfigColumn<&StoreRewardDefine::ID>("ID"),
        MakeConfigColumn<&StoreRewardDefine::ReceiveType>("ReceiveType"),
        MakeConfigEnumColumn<&StoreRewardDefine::RewardTyps>("RewardTyps", "FPSPropType"),
        MakeConfigColumn<&StoreRewardDefine::RewardValues>("RewardValues"),
        MakeConfigColumn<&StoreRewardDefine::LimitCount>("LimitCount"),
    };
    return columns;
}

} // namespace game
