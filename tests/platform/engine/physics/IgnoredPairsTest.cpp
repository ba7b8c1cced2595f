#include "platform/engine/physics/IgnoredPairs.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using engine::IgnoredPairs;

namespace {

// Every pair of 48 ids (well past the first capacity, so the set grows and its probe runs are
// long), then every third pair forgiven: what is left is found from either side and nothing
// else is, which a removal that breaks a probe run would fail.
TEST(IgnoredPairs, FindsExactlyThePairsLeftAfterManyInsertsAndRemovals) {
    IgnoredPairs pairs;
    std::set<std::pair<int32_t, int32_t>> expected;
    constexpr int32_t Ids = 48;
    for (int32_t a = 1; a <= Ids; ++a) {
        for (int32_t b = a + 1; b <= Ids; ++b) {
            pairs.Insert(a * 7, b * 7); // spaced ids, as instance ids of one body's parts are
            expected.insert({a * 7, b * 7});
        }
    }
    pairs.Insert(14, 7); // the same pair the other way round adds nothing
    EXPECT_EQ(pairs.size(), expected.size());
    int n = 0;
    for (auto it = expected.begin(); it != expected.end();) {
        if (n++ % 3 == 0) {
            pairs.Erase(it->second, it->first);
            it = expected.erase(it);
        } else {
            ++it;
        }
    }
    pairs.Erase(1, 2); // never there
    EXPECT_EQ(pairs.size(), expected.size());
    for (int32_t a = 1; a <= Ids; ++a) {
        for (int32_t b = 1; b <= Ids; ++b) {
            const bool kept = expected.count({std::min(a, b) * 7, std::max(a, b) * 7}) > 0;
            ASSERT_EQ(pairs.Contains(a * 7, b * 7), kept) << a * 7 << " and " << b * 7;
        }
    }
    EXPECT_FALSE(pairs.Contains(7, 8));
}

TEST(IgnoredPairs, AnEmptySetHoldsNothingAndNegativeIdsPairLikeAnyOther) {
    IgnoredPairs pairs;
    EXPECT_FALSE(pairs.Contains(1, 2));
    pairs.Erase(1, 2);
    pairs.Insert(-5, 3);
    EXPECT_TRUE(pairs.Contains(3, -5));
    EXPECT_FALSE(pairs.Contains(-5, -3));
    pairs.Erase(3, -5);
    EXPECT_EQ(pairs.size(), 0u);
    EXPECT_FALSE(pairs.Contains(-5, 3));
}

} // namespace
