/*
 * Fills one index with zero, negative, extreme and evenly spaced IDs, then checks the lookups, the
 * refusal of a repeated ID, and misses before the first reset and after clearing.
 */
#include "data/config/ConfigIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace game {
namespace {

TEST(ConfigIndex, FindsEveryAddedIdAndRefusesARepeat) {
    const std::vector<int32_t> ids = {0, 1000, 2000, 3000, -1, -1000, INT32_MAX, INT32_MIN, 4096, 8192, 7};
    ConfigIndex index;
    EXPECT_EQ(index.Find(0), std::nullopt) << "an index never reset finds nothing";
    index.Reset(ids.size());
    for (std::size_t row = 0; row < ids.size(); ++row) {
        EXPECT_TRUE(index.Add(ids[row], row)) << ids[row];
    }
    for (std::size_t row = 0; row < ids.size(); ++row) {
        EXPECT_EQ(index.Find(ids[row]), row) << ids[row];
    }
    // The loop above stored 2000 at row 2, so this call must return false without replacing that
    // row by 99.
    EXPECT_FALSE(index.Add(2000, 99));
    EXPECT_EQ(index.Find(2000), 2u) << "the first row keeps the ID";
    EXPECT_EQ(index.Find(5000), std::nullopt);
    index.Clear();
    EXPECT_EQ(index.Find(1000), std::nullopt);
}

} // namespace
} // namespace game
