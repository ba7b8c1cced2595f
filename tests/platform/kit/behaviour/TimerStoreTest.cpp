#include "platform/kit/behaviour/TimerStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kit::test {
namespace {

// Names are held in place: the longest allowed ones stay apart, a longer one is refused.
TEST(TimerStoreTest, NamesUpToTheLongestAllowedAreKeptApartAndALongerOneIsRefused) {
    TimerStore timers;
    const std::string longest(TimerStore::MaxNameLength, 'a');
    const std::string other = std::string(TimerStore::MaxNameLength - 1, 'a') + "b";
    timers.Set(longest, 1.0f);
    timers.Set(other, 2.0f);
    timers.Set("TriggerActionJump", 3.0f);
    EXPECT_EQ(timers.Get(longest), 1.0f);
    EXPECT_EQ(timers.Get(other), 2.0f);
    EXPECT_EQ(timers.Get("TriggerActionJump"), 3.0f);
    EXPECT_FALSE(timers.Contains(longest.substr(1)));
    EXPECT_THROW(timers.Set(longest + "a", 4.0f), std::invalid_argument);
    EXPECT_EQ(timers.size(), 3u);
}

// A body made from another's store starts from its deadlines, and the two then go their own ways.
TEST(TimerStoreTest, ACopyStartsWithTheDeadlinesAndThenKeepsItsOwn) {
    TimerStore original;
    original.Set("Patrol", 5.0f);
    TimerStore copy(original);
    copy.Set("Patrol", 7.0f);
    copy.Set("RandomAction", 1.0f);
    EXPECT_EQ(original.Get("Patrol"), 5.0f);
    EXPECT_FALSE(original.Contains("RandomAction"));
    EXPECT_EQ(copy.Get("Patrol"), 7.0f);
    original.Clear();
    original = copy;
    EXPECT_EQ(original.size(), 2u);
    EXPECT_EQ(original.Get("RandomAction"), 1.0f);
}

} // namespace
} // namespace kit::test
