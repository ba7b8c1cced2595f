#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/BattleBuffType.h"
#include "data/enums/GoodsType.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 18, `TowerReward`: one row per tower floor, ID = floor: parallel reward lists and the floor's
// debuffs. Fields are the columns in column order (the column index is the tag index).
struct TowerRewardDefine {
    int32_t ID = 0;
    std::span<const GoodsType> Round1Rewards;
    std::span<const int32_t> Round1Values;
    std::span<const BattleBuffType> DebuffList;

    static constexpr std::string_view tableName = "TowerReward";
    static constexpr int32_t tableIndex = 18;
    static const std::vector<ConfigColumn<TowerRewardDefine>>& Columns();
};

inline const std::vector<ConfigColumn<TowerRewardDefine>>& TowerRewardDefine::Columns() {
    static const std::vector<ConfigColumn<TowerRewardDefine>> columns{
        MakeConfigColumn<&TowerRewardDefine::ID>("ID"),
        MakeConfigEnumColumn<&TowerRewardDefine::Round1Rewards>("Round1Rewards", "GoodsType"),
        MakeConfigColumn<&TowerRewardDefine::Round1Values>("Round1Values"),
        MakeConfigEnumColumn<&TowerRewardDefine::DebuffList>("DebuffList", "BattleBuffType"),
    };
    return columns;
}

} // namespace game
