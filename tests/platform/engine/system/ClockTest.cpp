/*
 * Checks that a clock switched to following frames drops the fraction of a second and from then on
 * advances by frame time alone, keeping its UTC offset.
 */
#include "platform/engine/system/Clock.h"

#include <gtest/gtest.h>

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

using namespace engine;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override {
        Clock::Reset();
        Runtime::Reset();
    }
};

TEST_F(ClockTest, FollowingTheFramesTheDateMovesOnlyWithThemFromAWholeSecond) {
    int64_t systemMilliseconds = 1'700'000'000'750;
    Clock::Set([&systemMilliseconds] { return systemMilliseconds; }, [] { return 3600; });
    HeadlessDriver driver;
    driver.RunFrames(30); // frames before the switch do not count
    Clock::FollowFrames();
    // The 750 ms are cut off at the switch; the 1.5 seconds of frames below then add exactly 1500,
    // with no trace of the extra 60'000.
    EXPECT_EQ(Clock::UnixMilliseconds(), 1'700'000'000'000);

    systemMilliseconds += 60'000; // the machine's own clock is no longer read
    driver.RunSeconds(1.5);
    EXPECT_EQ(Clock::UnixMilliseconds(), 1'700'000'001'500);
    EXPECT_EQ(Clock::UtcOffsetSeconds(), 3600);
}

} // namespace
