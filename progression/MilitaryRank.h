#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/GoodsType.h"
#include "progression/ProgressionRewards.h"

namespace game {

// One reward row of the rank list (a MilitaryRank row with rewards).
struct MilitaryRankAwardUIItemData {
    int32_t level = 0; // the row index k: rank k + 1
    std::vector<GoodsType> goodsType;
    std::vector<int32_t> goodsCount;
    int32_t state = 0; // 0 locked, 1 claimable, -1 claimed
};

// Where the kill bar stands: the rank shown, the kills into it and the kills it spans. At the
// last rank the bar is full and stays full (`isLastRank`).
struct MilitaryRankBar {
    int32_t rank = 1;
    int32_t currentExp = 0;
    int32_t expNext = 0;
    bool isLastRank = false;
    float Fill() const {
        return expNext > 0 ? static_cast<float>(currentExp) / static_cast<float>(expNext) : 1.0f;
    }
};

// The military rank over the MilitaryRank table and the saved kills and rank rewards: the
// reward rows, their claim (grant and claimed mark in one transaction) and the kill bar of the
// progress pop-up. Reads the run's tables and saved game (GlobalData).
class MilitaryRank {
public:
    static std::vector<MilitaryRankAwardUIItemData> BuildRows();
    // Nothing for a row that is not claimable; else what was granted.
    static std::vector<GrantedGoods> ClaimReward(int32_t level);
    // The bar at a kill total: never past the last row, whose bar is full.
    static MilitaryRankBar BarAt(int32_t kills);
    static int32_t RowCount();
};

} // namespace game
