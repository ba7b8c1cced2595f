/*
 * Covers a combat point where an AI stands, moves and looks around. ClampData settles the choices
 * left open by the author and resets the trigger flags, and RandomCheckState then decides whether
 * to look around and in which direction, switching sides at each call. The tests seed the shared
 * generator wherever draws matter and judge many results together.
 */
#include "data/level/LevelCombatPointData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/engine/math/Random.h"

namespace game {
namespace {

// Signed yaw of a direction in degrees (0 along +Z, positive towards +X).
float YawOf(const engine::Vector3& direction) {
    // x comes first so that the angle is measured from +Z: (1, 0, 0) gives 90 degrees and (-1, 0,
    // 0) gives -90.
    return std::atan2(direction.x, direction.z) * 180.0f / 3.14159265f;
}

TEST(LevelCombatPointDataTest, AnUnsetSpeedAndAnOpenPostureAreSettledByAFairDrawAtEachReset) {
    engine::Random::InitState(42);
    std::set<int32_t> speeds;
    std::set<AIPostureType> postures;
    for (int i = 0; i < 200; ++i) {
        LevelCombatPointData point;
        point.speed = 0;
        // Random and None alternate because both count as open and must end as standing or
        // crouching. Speed 0 likewise becomes 1 or 2.
        point.postureType = i % 2 == 0 ? AIPostureType::Random : AIPostureType::None;
        point.ClampData();
        speeds.insert(point.speed);
        postures.insert(point.postureType);
        EXPECT_TRUE(point.isAble);
        EXPECT_FALSE(point.isTriggerCrouch);
        EXPECT_FALSE(point.isTriggerStand);
    }
    EXPECT_EQ(speeds, (std::set<int32_t>{1, 2}));
    EXPECT_EQ(postures, (std::set<AIPostureType>{AIPostureType::Standing, AIPostureType::Crouching}));
}

TEST(LevelCombatPointDataTest, AnAuthoredSpeedAndPostureStayAsAuthored) {
    engine::Random::InitState(42);
    for (AIPostureType posture : {AIPostureType::Standing, AIPostureType::Crouching}) {
        LevelCombatPointData point;
        point.speed = 3;
        point.postureType = posture;
        point.ClampData();
        EXPECT_EQ(point.speed, 3);
        EXPECT_EQ(point.postureType, posture);
    }
}

TEST(LevelCombatPointDataTest, LookAroundSwingsThirtyToFiftyPercentOfTheViewAlternatingSides) {
    engine::Random::InitState(3);
    LevelCombatPointData point;
    // Thirty to fifty percent of 30 degrees is 9 to 15, which the check below writes as 12 plus or
    // minus 3. Around a yaw of 40 the result stays between 25 and 55, far from the wrap at 180.
    point.checkFOV = 30.0f;
    point.eulerAngles = engine::Vector3(0.0f, 40.0f, 0.0f);
    point.isCheckLeft = true;
    for (int i = 0; i < 40; ++i) {
        // The side has to be read before the call, which uses it for this swing and then flips it.
        // Left is a negative swing.
        const bool left = point.isCheckLeft;
        point.RandomCheckState();
        EXPECT_NE(point.isCheckLeft, left);
        const float swing = YawOf(point.tempV3) - 40.0f;
        EXPECT_NEAR(std::fabs(swing), 12.0f, 3.0f + 1e-3f);
        EXPECT_EQ(swing < 0.0f, left);
        EXPECT_NEAR(point.tempV3.magnitude(), 1.0f, 1e-5f);
    }
}

TEST(LevelCombatPointDataTest, TheCheckRateOf55GivesAFiftySixPercentChance) {
    engine::Random::InitState(11);
    LevelCombatPointData point;
    int checks = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        point.RandomCheckState();
        checks += point.isTriggerCheck ? 1 : 0;
    }
    // At 20000 draws the standard deviation is about 0.0035, so the tolerance leaves room for more
    // than four of them.
    EXPECT_NEAR(static_cast<double>(checks) / draws, 0.56, 0.015);
}

TEST(LevelCombatPointDataTest, TheEyeIs1Point6AboveThePoint) {
    LevelCombatPointData point;
    point.position = engine::Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(point.EyePosition(), engine::Vector3(1.0f, 3.6f, 3.0f));
}

} // namespace
} // namespace game
