#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/GoodsType.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 15, `MilitaryRank`: the military ranks in ascending order of ExpTotal (saved kill count).
// Fields are the columns in column order (the column index is the tag index).
struct MilitaryRankDefine {
    int32_t ID = 0;
    int32_t ExpTotal = 0;
    int32_t ExpNext = 0;
    std::span<const GoodsType> RewardTyps;
    std::span<const int32_t> RewardValues;

    static constexpr std::string_view tableName = "MilitaryRank";
    static constexpr int32_t tableIndex = 15;
    static const std::vector<ConfigColumn<MilitaryRankDefine>>& Columns();
};

inline const std::vector<ConfigColumn<MilitaryRankDefine>>& MilitaryRankDefine::Columns() {
    static const std::vector<ConfigColumn<MilitaryRankDefine>> columns{
        MakeConfigColumn<&MilitaryRankDefine::ID>("ID"),
        MakeConfigColumn<&MilitaryRankDefine::ExpTotal>("ExpTotal"),
        MakeConfigColumn<&MilitaryRankDefine::ExpNext>("ExpNext"),
        MakeConfigEnumColumn<&MilitaryRankDefine::RewardTyps>("RewardTyps", "GoodsType"),
        MakeConfigColumn<&MilitaryRankDefine::RewardValues>("RewardValues"),
    };
    return columns;
}

} // namespace game
