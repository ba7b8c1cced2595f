#include "platform/frontend/StepCatchUp.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double Step = 1.0 / 60.0;

TEST(StepCatchUpTest, RunsTheWholeStepsTheWallClockMovedOnAndCarriesTheRest) {
    StepCatchUp clock(Step, 4);
    clock.Start(100.0);
    EXPECT_EQ(clock.StepsAt(100.0 + 0.5 * Step), 0);
    EXPECT_DOUBLE_EQ(clock.nextDue(), 100.0 + Step);
    EXPECT_EQ(clock.StepsAt(100.0 + 2.5 * Step), 2);
    // The half step left over makes the next frame's step due half a step early.
    EXPECT_EQ(clock.StepsAt(100.0 + 3.1 * Step), 1);
    EXPECT_NEAR(clock.nextDue(), 100.0 + 4.0 * Step, 1e-9);
}

TEST(StepCatchUpTest, KeepsGameTimeWithTheWallOverManyUnevenFrames) {
    StepCatchUp clock(Step, 4);
    clock.Start(0.0);
    int steps = 0;
    double wall = 0.0;
    const double frames[] = {0.007, 0.031, 0.022, 0.040, 0.016, 0.003, 0.049};
    for (int round = 0; round < 100; ++round) {
        for (double frame : frames) {
            wall += frame;
            steps += clock.StepsAt(wall);
        }
    }
    EXPECT_NEAR(steps * Step, wall, Step);
}

TEST(StepCatchUpTest, ASlowFrameRunsAtMostTheBoundAndDropsTheTimeBeyondIt) {
    StepCatchUp clock(Step, 4);
    clock.Start(0.0);
    EXPECT_EQ(clock.StepsAt(1.0), 4) << "a one-second stall";
    // Nothing of the stall is owed afterwards: the next frame runs only its own time.
    EXPECT_EQ(clock.StepsAt(1.0 + 1.5 * Step), 1);
    // A machine always ten steps behind per frame stays at the bound, however long it runs.
    double wall = 1.0 + 1.5 * Step;
    for (int frame = 0; frame < 50; ++frame) {
        wall += 10.0 * Step;
        ASSERT_EQ(clock.StepsAt(wall), 4) << frame;
    }
}

TEST(StepCatchUpTest, AClockThatRunsBackwardsOwesNothing) {
    StepCatchUp clock(Step, 4);
    clock.Start(10.0);
    EXPECT_EQ(clock.StepsAt(9.0), 0);
    EXPECT_EQ(clock.StepsAt(9.0 + Step * 1.01), 1);
}

} // namespace
} // namespace engine
