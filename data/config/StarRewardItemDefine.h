#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/GoodsType.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 10, `StarRewardItem`: reward bundles of the star rewards: parallel lists of goods and counts.
// Fields are the columns in column order (the column index is the tag index).
struct StarRewardItemDefine {
    int32_t ID = 0;
    std::span<const GoodsType> Rewards;
    std::span<const int32_t> ItemCount;

    static constexpr std::string_view tableName = "StarRewardItem";
    static constexpr int32_t tableIndex = 10;
    static const std::vector<ConfigColumn<StarRewardItemDefine>>& Columns();
};

inline const std::vector<ConfigColumn<StarRewardItemDefine>>& StarRewardItemDefine::Columns() {
    static const std::vector<ConfigColumn<StarRewardItemDefine>> columns{
        MakeConfigColumn<&StarRewardItemDefine::ID>("ID"),
        MakeConfigEnumColumn<&StarRewardItemDefine::Rewards>("Rewards", "GoodsType"),
        MakeConfigColumn<&StarRewardItemDefine::ItemCount>("ItemCount"),
    };
    return columns;
}

} // namespace game
