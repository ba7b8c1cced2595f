/*
 * Checks WeightNum, which hands out one of several choices either by weighted chance or in turn.
 * InitData sets the choices with their weights, then GetData(true) draws at random and
 * GetData(false) takes the next in order. IndexForDraw turns a given draw into an index, so the
 * limits between choices can be tested without chance.
 */
#include "core/framework/utils/WeightNum.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using game::WeightNum;

TEST(WeightNum, TotalSumsEachWeightTruncatedTowardZero) {
    struct Row {
        const char* name;
        std::vector<float> weights;
        int32_t total;
    };
    // Each weight is cut before adding: 1.5 and 1.5 give 1 + 1 = 2, not 3. For -1.5 and 3.7 the
    // sum is -1 + 3 = 2; rounding down would give 1.
    const Row rows[] = {
        {"halves", {1.5f, 1.5f}, 2},
        {"below one", {0.9f}, 0},
        {"negative truncates up", {-1.5f, 3.7f}, 2},
        {"none", {}, 0},
    };
    for (const Row& row : rows) {
        WeightNum<int> picker;
        picker.InitData(std::vector<int>(row.weights.size(), 0), row.weights);
        EXPECT_EQ(picker.Total, row.total) << row.name;
        EXPECT_EQ(picker.Length, static_cast<int32_t>(row.weights.size())) << row.name;
    }
}

TEST(WeightNum, ADrawPicksTheFirstChoiceWhoseRunningSumReachesIt) {
    struct Row {
        const char* name;
        std::vector<float> weights;
        float draw;
        int32_t index;
    };
    // The running sums use the full weights: 1.5 and then 3.0, so a draw of 1.5 still belongs to
    // index 0. For -2 and 1 the sums are -2 and -1, neither reaches 0.5, and index 0 is the
    // fallback.
    const Row rows[] = {
        {"tie goes to the earlier choice", {1.5f, 1.5f}, 1.5f, 0},
        {"past the first", {1.5f, 1.5f}, 2.0f, 1},
        {"zero draw", {1.5f, 1.5f}, 0.0f, 0},
        {"zero weights win only a zero draw", {0, 0, 5}, 0.0f, 0},
        {"zero weights are skipped otherwise", {0, 0, 5}, 0.1f, 2},
        {"nothing reaches a draw above the sum", {-2, 1}, 0.5f, 0},
    };
    for (const Row& row : rows) {
        WeightNum<int> picker;
        picker.InitData(std::vector<int>(row.weights.size(), 0), row.weights);
        EXPECT_EQ(picker.IndexForDraw(row.draw), row.index) << row.name;
    }
}

TEST(WeightNum, WeightedDrawsFollowTheWeights) {
    engine::Random::InitState(17);
    WeightNum<std::string> picker;
    picker.InitData({"never", "rare", "common"}, {0, 1, 3});
    int rare = 0;
    int common = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string pick = picker.GetData(true);
        ASSERT_NE(pick, "never");
        (pick == "rare" ? rare : common)++;
    }
    // A weight of 1 in 4 over 4000 draws gives 1000; 120 is more than four standard deviations.
    EXPECT_NEAR(rare, 1000, 120);
    EXPECT_NEAR(common, 3000, 120);
}

TEST(WeightNum, RoundRobinCyclesThroughTheChoicesInOrder) {
    WeightNum<char> picker;
    picker.InitData({'a', 'b', 'c'}, {1, 1, 1});
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        seen.push_back(picker.GetData(false));
    }
    EXPECT_EQ(seen, "abcabca");
    picker.InitData({'x', 'y'}, {1, 1});
    // Seven picks from three choices leave the turn at the second one, so without a restart this
    // would be 'y'.
    EXPECT_EQ(picker.GetData(false), 'x'); // InitData restarts the order
}

TEST(WeightNum, EmptyListsAreOutOfRange) {
    WeightNum<int> unset;
    EXPECT_THROW(unset.GetData(true), std::out_of_range);
    EXPECT_THROW(unset.GetData(false), std::out_of_range);
    WeightNum<int> noWeights;
    noWeights.InitData({1, 2}, {});
    EXPECT_THROW(noWeights.GetData(true), std::out_of_range);
    // Taking turns needs only the choices, so missing weights matter to the weighted draw alone.
    EXPECT_EQ(noWeights.GetData(false), 1);
}
