/*
 * Checks the shot formulas against worked numbers and the random ones by sampling. The recoil and
 * spread tests draw many times from a stream with a fixed seed, so a run is repeatable, and they
 * test both that results stay inside the limits and that they come near them.
 */
#include "weapons/firearm/FirearmShotMath.h"

#include <cmath>

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace firearm_math;

TEST(FirearmShotMathTest, ClipIntervalReloadAndAnimationSpeedFormulas) {
    // The two bonuses add up rather than compound: 30 * (1 + 0.2 + 0.1) is 39, while 30 * 1.2 *
    // 1.1 is 39.6 and would round to 40.
    EXPECT_EQ(ClipSize(30, 0.2f, 10), 39);
    EXPECT_EQ(ClipSize(12, 0.0f, 0), 12);
    EXPECT_EQ(ClipSize(5, 0.1f, 0), 6) << "5.5 rounds up";
    // The speed-ups are summed into one divisor: 0.3 / (1 + 0.1 + 0.4) = 0.2.
    EXPECT_FLOAT_EQ(FireTime(0.3f, 0.1f, 0.4f), 0.2f);
    EXPECT_FLOAT_EQ(ReloadTime(2.4f, 0.2f), 2.0f);
    EXPECT_FLOAT_EQ(AnimationSpeed(1.0f, 0.25f), 4.0f);
    EXPECT_FLOAT_EQ(AnimationSpeed(0.0f, 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationSpeed(1.0f, 0.0f), 0.0f) << "no pull-bolt time: speed 0, not infinite";
    EXPECT_FLOAT_EQ(ShotInterval(0.1f, 0.5f, 0.05f), 0.65f);
}

TEST(FirearmShotMathTest, RecoilStaysInItsRangesAndCoversThem) {
    engine::RandomStream random(7);
    RecoilRange range{-1.0f, 2.0f, 3.0f, 6.0f};
    // Both extremes start outside the range on the far side, so the first draw replaces them.
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 500; ++i) {
        RecoilKick kick = DrawRecoil(random, range);
        ASSERT_GE(kick.horizontal, -1.0f);
        ASSERT_LE(kick.horizontal, 2.0f);
        ASSERT_GE(kick.vertical, 3.0f);
        ASSERT_LE(kick.vertical, 6.0f);
        lowest = std::min(lowest, kick.horizontal);
        highest = std::max(highest, kick.horizontal);
    }
    EXPECT_LT(lowest, -0.8f);
    EXPECT_GT(highest, 1.8f);
}

TEST(FirearmShotMathTest, TheSpreadNeverLeavesItsConeAndIsNotAlwaysCentred) {
    engine::RandomStream random(11);
    const engine::Vector3 aim(0.0f, 0.0f, 2.0f);
    // A sideways offset of at most 3 at distance 50 gives a half-angle of about 0.06 radians, or
    // 3.4 degrees. Angle answers in degrees, hence the conversion before the comparison.
    const float bound = std::atan(3.0f / 50.0f);
    float widest = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        engine::Vector3 direction = Dispersion(random, aim, 50.0f, 3.0f);
        float angle = engine::Vector3::Angle(direction, aim) * 3.14159265f / 180.0f;
        ASSERT_LE(angle, bound + 1e-4f);
        widest = std::max(widest, angle);
    }
    EXPECT_GT(widest, bound * 0.5f);
    engine::Vector3 none = Dispersion(random, aim, 50.0f, 0.0f);
    EXPECT_NEAR(engine::Vector3::Angle(none, aim), 0.0f, 1e-3f) << "no variance, no spread";
}

} // namespace
} // namespace game
