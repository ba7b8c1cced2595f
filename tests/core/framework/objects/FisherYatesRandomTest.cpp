/*
 * Checks the order in which FisherYatesRandom hands out indices. Repeated calls with one length
 * form a pass that holds each index once, and the object remembers its place between calls. The
 * tests therefore draw whole passes through one instance and compare them.
 */
#include "core/framework/objects/FisherYatesRandom.h"

#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

// Draws one full pass, provided that the previous pass of this length is finished; otherwise the
// values would span two passes.
std::vector<int32_t> Pass(FisherYatesRandom& random, int32_t len) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < len; ++i) {
        values.push_back(random.Next(len));
    }
    return values;
}

TEST(FisherYatesRandomTest, EachPassReturnsEveryIndexOnce) {
    engine::Random::InitState(7);
    FisherYatesRandom random;
    for (int pass = 0; pass < 20; ++pass) {
        std::vector<int32_t> values = Pass(random, 5);
        // Sorting removes the random order, so a repeated or absent index shows as a difference
        // from 0 to 4.
        std::ranges::sort(values);
        EXPECT_EQ(values, (std::vector<int32_t>{0, 1, 2, 3, 4})) << "pass " << pass;
    }
}

TEST(FisherYatesRandomTest, ANewPassDoesNotStartWithTheValueThePreviousOneEndedWith) {
    engine::Random::InitState(11);
    FisherYatesRandom random;
    std::vector<int32_t> previous = Pass(random, 3);
    // With three values, an unguarded shuffle would repeat across the boundary about one time in
    // three, so 50 passes would almost surely reveal it.
    for (int pass = 0; pass < 50; ++pass) {
        std::vector<int32_t> next = Pass(random, 3);
        EXPECT_NE(next.front(), previous.back()) << "pass " << pass;
        previous = next;
    }
}

TEST(FisherYatesRandomTest, ShortRangesAndANewLength) {
    FisherYatesRandom random;
    EXPECT_EQ(random.Next(1), 0);
    // An empty range gives 0 instead of failing, so callers cannot tell it from a real index 0.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Range(4, 4), 4);
    // Leaves a pass of five unfinished, so its remaining values must not leak into the pass of
    // two.
    random.Next(5);
    std::vector<int32_t> values = Pass(random, 2); // a new length starts a new pass
    std::ranges::sort(values);
    EXPECT_EQ(values, (std::vector<int32_t>{0, 1}));
    for (int i = 0; i < 10; ++i) {
        // Both bounds are accepted as results, unlike Next, whose length is exclusive.
        const int32_t value = random.Range(10, 12);
        EXPECT_GE(value, 10);
        EXPECT_LE(value, 12);
    }
}

} // namespace
} // namespace game
