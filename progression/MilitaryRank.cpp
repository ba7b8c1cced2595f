/*
 * Turns the MilitaryRank table and the saved game into reward rows, reward claims and a kill bar.
 * A row's index in the table is its level throughout: BuildRows hands it out, and ClaimReward
 * takes it back to find the same row and state. Nothing is cached, so rows built before a claim
 * keep their old state until they are built again.
 */
#include "progression/MilitaryRank.h"

#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/save/SaveStore.h"

#include <algorithm>

namespace game {

int32_t MilitaryRank::RowCount() {
    return GlobalData::tableData ? static_cast<int32_t>(GlobalData::tableData->MilitaryRank.size()) : 0;
}

std::vector<MilitaryRankAwardUIItemData> MilitaryRank::BuildRows() {
    std::vector<MilitaryRankAwardUIItemData> rows;
    const LocalData* saved = GlobalData::localData;
    if (!GlobalData::tableData || saved == nullptr) {
        return rows;
    }
    const auto& table = GlobalData::tableData->MilitaryRank;
    for (std::size_t k = 0; k < table.size(); ++k) {
        // Ranks without rewards are skipped, so a row's place in the result can differ from its
        // level: if only table rows 0 and 2 have rewards, the second result has level 2.
        if (table[k].RewardTyps.empty()) {
            continue;
        }
        MilitaryRankAwardUIItemData& row = rows.emplace_back();
        row.level = static_cast<int32_t>(k);
        row.goodsType.assign(table[k].RewardTyps.begin(), table[k].RewardTyps.end());
        row.goodsCount.assign(table[k].RewardValues.begin(), table[k].RewardValues.end());
        // Keeps both lists the same length: a missing count becomes 0 and a surplus one is
        // dropped.
        row.goodsCount.resize(row.goodsType.size());
        row.state = saved->militaryRankAwardState.GetState(row.level);
    }
    return rows;
}

std::vector<GrantedGoods> MilitaryRank::ClaimReward(int32_t level) {
    LocalData* saved = GlobalData::localData;
    // The range test comes before the state lookup and the table index, so a bad level reaches
    // neither.
    if (!GlobalData::tableData || saved == nullptr || level < 0 || level >= RowCount() ||
        saved->militaryRankAwardState.GetState(level) != MilitaryRankAwardState::Claimable) {
        return {};
    }
    const MilitaryRankDefine& row = GlobalData::tableData->MilitaryRank[static_cast<std::size_t>(level)];
    std::vector<GrantedGoods> granted;
    // Grant does its own saving, so the batch ties those writes to the claimed mark.
    saved->SaveInOneBatch([&] {
        saved->militaryRankAwardState.ReveiveAward(level);
        saved->SaveMilitaryRankState();
        for (std::size_t k = 0; k < row.RewardTyps.size(); ++k) {
            const int32_t count = k < row.RewardValues.size() ? row.RewardValues[k] : 0;
            for (const GrantedGoods& goods :
                 ProgressionRewards::Grant(row.RewardTyps[k], count, OwnedGunPayout::ExchangeGoldCount)) {
                granted.push_back(goods);
            }
        }
    });
    return granted;
}

MilitaryRankBar MilitaryRank::BarAt(int32_t kills) {
    MilitaryRankBar bar;
    if (!GlobalData::tableData || GlobalData::tableData->MilitaryRank.empty() ||
        GlobalData::localData == nullptr) {
        return bar;
    }
    const auto& table = GlobalData::tableData->MilitaryRank;
    bar.rank = GlobalData::localData->GetMilitaryRank(kills);
    const auto found = std::ranges::find(table, bar.rank, &MilitaryRankDefine::ID);
    const MilitaryRankDefine& row = found != table.end() ? *found : table.front();
    // Compares addresses, which works only because row is a reference into the table and not a
    // copy.
    bar.isLastRank = &row == &table.back();
    // A negative span would give std::clamp an upper bound below its lower one, which is
    // undefined.
    bar.expNext = std::max(row.ExpNext, 0);
    // The first rank starts at no kills; past the last row's span the bar stays full.
    const int32_t start = bar.rank == 1 ? 0 : row.ExpTotal;
    // With a start of 100 and a span of 50, 130 kills give 30 and 170 kills give 50.
    bar.currentExp = std::clamp(kills - start, 0, bar.expNext);
    return bar;
}

} // namespace game
