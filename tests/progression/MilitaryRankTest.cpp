/*
 * Tests the rank bar worked out from a kill count, and the one-time claim of a rank's rewards. The
 * fixture rewrites the three rank rows before Start() builds the table index. The bar test passes
 * kill counts directly, while the claim test raises the saved count and restarts to read back what
 * was written.
 */
#include "progression/MilitaryRank.h"

#include "tests/progression/ProgressionFixture.h"

#include <array>

namespace game::testing_progression {
namespace {

constexpr std::array<GoodsType, 2> RankGoods{GoodsType::Gold, GoodsType::Grenade};
constexpr std::array<int32_t, 2> RankCounts{600, 2};

// Ranks at 0, 10 and 35 kills spanning 10, 25 and 40; ranks 2 and 3 pay 600 gold and 2 grenades.
class MilitaryRankTest : public ProgressionTest {
protected:
    // Rows are matched by position, so k = 0 is rank 1. It gets no reward, which is why
    // BuildRows() later returns two rows. The third rank moves from the base fixture's 30 kills to
    // 35.
    MilitaryRankTest() {
        const std::array<std::pair<int32_t, int32_t>, 3> spans{{{0, 10}, {10, 25}, {35, 40}}};
        for (std::size_t k = 0; k < spans.size(); ++k) {
            MilitaryRankDefine& row = tables->MilitaryRank[k];
            row.ExpTotal = spans[k].first;
            row.ExpNext = spans[k].second;
            if (k > 0) {
                row.RewardTyps = RankGoods;
                row.RewardValues = RankCounts;
            }
        }
    }
};

TEST_F(MilitaryRankTest, TheBarStandsInTheRankOfTheKillsAndIsFullPastTheLastRow) {
    Start();
    struct Row {
        int32_t kills;
        int32_t rank;
        int32_t exp;
        int32_t span;
    };
    // Exp is the kills less the start of the rank: 34 - 10 = 24 of 25. At 75 kills, 75 - 35 = 40
    // fills the last span, and 3051 kills still give 40, so Fill() does not exceed 1.
    for (const Row& row : std::vector<Row>{{0, 1, 0, 10},
                                           {9, 1, 9, 10},
                                           {10, 2, 0, 25},
                                           {34, 2, 24, 25},
                                           {35, 3, 0, 40},
                                           {74, 3, 39, 40},
                                           {75, 3, 40, 40},
                                           {3051, 3, 40, 40}}) {
        const MilitaryRankBar bar = MilitaryRank::BarAt(row.kills);
        EXPECT_EQ(bar.rank, row.rank) << row.kills;
        EXPECT_EQ(bar.currentExp, row.exp) << row.kills;
        EXPECT_EQ(bar.expNext, row.span) << row.kills;
        EXPECT_LE(bar.Fill(), 1.0f) << row.kills;
    }
    EXPECT_TRUE(MilitaryRank::BarAt(5000).isLastRank);
    EXPECT_FALSE(MilitaryRank::BarAt(34).isLastRank);
}

TEST_F(MilitaryRankTest, ARankRewardIsClaimedOnceWithItsGrantInTheSameSave) {
    LocalData& saved = Start();
    // 12 kills lie between 10 and 35, so rank 2 is reached and rank 3 is not. ClaimReward counts
    // rows from 0, so index 1 is rank 2.
    saved.AddKillCount(12);
    EXPECT_EQ(MilitaryRank::BuildRows().size(), 2u) << "the starting rank has no rewards";
    const int32_t gold = saved.playerGold;
    EXPECT_TRUE(MilitaryRank::ClaimReward(2).empty()) << "rank 3 not reached";
    const std::vector<GrantedGoods> granted = MilitaryRank::ClaimReward(1);
    EXPECT_EQ(granted, (std::vector<GrantedGoods>{
                           {GoodsClassType::Gold, 0, 600},
                           {GoodsClassType::Prop, static_cast<int32_t>(FPSPropType::Grenade), 2}}));
    EXPECT_TRUE(MilitaryRank::ClaimReward(1).empty()) << "never twice";

    // Gold and claim state are both read back from the file; gold saved without its claim mark
    // could be collected again after a restart.
    LocalData& restarted = Start();
    EXPECT_EQ(restarted.playerGold, gold + 600);
    EXPECT_EQ(restarted.militaryRankAwardState.GetState(1), MilitaryRankAwardState::Claimed);
    EXPECT_TRUE(MilitaryRank::ClaimReward(1).empty());
}

} // namespace
} // namespace game::testing_progression
