#include "core/framework/pool/ReusableNodeMap.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Reserving makes spare nodes through the blank key: an entry under that key stays, and later
// entries land as set.
TEST(ReusableNodeMapTest, ReservingKeepsAnEntryUnderTheBlankKeyAndLaterEntries) {
    ReusableNodeMap<int, std::string> map;
    map.Set(0, "blank key");
    map.Reserve(4);
    EXPECT_EQ(map.Count(), 1u);
    ASSERT_NE(map.Find(0), nullptr);
    EXPECT_EQ(*map.Find(0), "blank key");

    ReusableNodeMap<int, std::string> fresh;
    fresh.Reserve(3);
    EXPECT_EQ(fresh.Count(), 0u) << "the nodes made are spare, not entries";
    EXPECT_FALSE(fresh.Contains(0));
    for (int key = 0; key < 5; ++key) {
        fresh.Set(key, std::to_string(key));
    }
    EXPECT_EQ(fresh.Count(), 5u);
    EXPECT_EQ(*fresh.Find(0), "0");
    EXPECT_TRUE(fresh.Erase(0));
    EXPECT_FALSE(fresh.Contains(0));
    EXPECT_EQ(*fresh.Find(4), "4");
}

} // namespace
} // namespace game
