#include "platform/kit/damage/TagList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit::test {
namespace {

using Tags = std::vector<std::string>;

// Copies share a list until one changes: the change is the changed copy's alone.
TEST(TagListTest, ChangingACopyLeavesTheOthersAsTheyWere) {
    TagList weapon{"Player"};
    TagList bullet = weapon;
    TagList second = weapon;
    weapon.Add("Weapon");
    EXPECT_EQ(weapon.values(), (Tags{"Player", "Weapon"}));
    EXPECT_EQ(bullet.values(), Tags{"Player"});
    bullet.Add("Ignore Ragdoll");
    bullet.Add("Player"); // already there
    EXPECT_EQ(bullet.values(), (Tags{"Player", "Ignore Ragdoll"}));
    EXPECT_EQ(second.values(), Tags{"Player"});
    second.Clear();
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(second.Contains("Player"));
    EXPECT_TRUE(weapon.Contains("Player"));
    bullet = second;
    EXPECT_TRUE(bullet.empty());
}

} // namespace
} // namespace kit::test
