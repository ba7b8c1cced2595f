/*
 * Describes one row of a config table and hands out the column list that ties each member to its
 * column name. Columns() pairs names with member pointers, so code holding that list can fill or
 * read a row without naming its fields.
 */
#pragma once

#include "data/config/ConfigColumn.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 9, `StarReward`: star-reward tiers, one list entry per tier.
// Fields are the columns in column order (the column index is the tag index).
struct StarRewardDefine {
    int32_t ID = 0;
    // The spans own no data: copying a row copies views, and the storage behind them must outlive
    // every copy. Until filled they are empty.
    std::span<const int32_t> ItemStars;
    std::span<const int32_t> FreeItemID;
    std::span<const int32_t> FreeItemCount;
    std::span<const int32_t> ADItemID;
    std::span<const int32_t> ADItemCount;
    int32_t Duration = 0;
    int32_t TotalStar = 0;

    static constexpr std::string_view tableName = "StarReward";
    static constexpr int32_t tableIndex = 9;
    static const std::vector<ConfigColumn<StarRewardDefine>>& Columns();
};

inline const std::vector<ConfigColumn<StarRewardDefine>>& StarRewardDefine::Columns() {
    // Built once, on the first call. Order is the contract: ID is index 0 and TotalStar index 7.
    static const std::vector<ConfigColumn<StarRewardDefine>> columns{
        MakeConfigColumn<&StarRewardDefine::ID>("ID"),
        MakeConfigColumn<&StarRewardDefine::ItemStars>("ItemStars"),
        MakeConfigColumn<&StarRewardDefine::FreeItemID>("FreeItemID"),
        MakeConfigColumn<&StarRewardDefine::FreeItemCount>("FreeItemCount"),
        MakeConfigColumn<&StarRewardDefine::ADItemID>("ADItemID"),
        MakeConfigColumn<&StarRewardDefine::ADItemCount>("ADItemCount"),
        MakeConfigColumn<&StarRewardDefine::Duration>("Duration"),
        MakeConfigColumn<&StarRewardDefine::TotalStar>("TotalStar"),
    };
    return columns;
}

} // namespace game
