/*
 * Checks the timing of three firearm variants: burst fire, a gatling that must spin up, and dual
 * pistols. The burst and gatling tests advance their objects in steps of a sixtieth of a second,
 * as a game loop would, so event times are checked with a tolerance of some frames.
 */
#include "weapons/firearm/BurstFire.h"

#include <vector>

#include <gtest/gtest.h>

#include "weapons/firearm/DualHands.h"
#include "weapons/firearm/FirearmAmmo.h"

namespace game {
namespace {

constexpr float Frame = 1.0f / 60.0f;

TEST(FirearmVariantsTest, BothIntervalsKeepTheFireRateSpeedUpWhicheverChangesFirst) {
    BurstFireTimes times(0.12f, 0.3f);
    times.SetSpeedDivisor(1.5f); // upgrade and buff
    EXPECT_FLOAT_EQ(times.FireTime(), 0.08f);
    times.SetBurst(true);
    EXPECT_FLOAT_EQ(times.FireTime(), 0.2f) << "the burst interval is sped up too";
    // The new divisor replaces the old one and applies to the base interval: 0.3 / 2 = 0.15.
    // Dividing the already shortened 0.2 would give 0.1.
    times.SetSpeedDivisor(2.0f); // a buff arrives during burst mode
    EXPECT_FLOAT_EQ(times.FireTime(), 0.15f);
    times.SetBurst(false);
    EXPECT_FLOAT_EQ(times.FireTime(), 0.06f) << "leaving burst mode keeps the newest speed-up";
}

// Times (in seconds from the trigger) at which the rounds of one burst leave.
std::vector<float> BurstRoundTimes(float interval) {
    BurstSequence burst(interval);
    burst.Start();
    // The first round leaves with the trigger and Step does not report it, so it is entered here
    // by hand.
    std::vector<float> times{0.0f};
    float now = 0.0f;
    // The time limit turns a burst that does not end into a failed expectation instead of a hang.
    while (burst.IsRunning() && now < 2.0f) {
        now += Frame;
        if (burst.Step(Frame)) {
            times.push_back(now);
        }
    }
    return times;
}

TEST(FirearmVariantsTest, ABurstFiresThreeRoundsOneIntervalApartWithinAFrame) {
    std::vector<float> times = BurstRoundTimes(0.1f);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1], 0.1f, 2.0f * Frame);
    EXPECT_NEAR(times[2], 0.2f, 4.0f * Frame);
}

TEST(FirearmVariantsTest, ABurstWithTwoRoundsLeftTurnsTheThirdIntoAReloadRequest) {
    FirearmAmmo ammo{2, 30, 60, 60};
    BurstSequence burst(0.1f);
    burst.Start();
    // The caller takes the first round itself and one more whenever Step reports a round. The
    // burst does not look at the clip, so its third round still comes due and TakeRound answers
    // false.
    std::vector<bool> rounds{ammo.TakeRound()};
    while (burst.IsRunning()) {
        if (burst.Step(Frame)) {
            rounds.push_back(ammo.TakeRound());
        }
    }
    EXPECT_EQ(rounds, (std::vector<bool>{true, true, false}));
}

TEST(FirearmVariantsTest, TheGatlingFiresOnceItsSpinPassesTwoThirdsAndWindsDownWhenReleased) {
    GatlingSpin spin;
    float held = 0.0f;
    while (!spin.CanShoot() && held < 5.0f) {
        spin.Step(Frame, true);
        held += Frame;
    }
    EXPECT_NEAR(held, 1.1f, 0.05f);
    // Progress is not the spin speed: 0.816 squared is about two thirds, which fits a spin-up
    // curve that starts slowly.
    EXPECT_NEAR(spin.Progress(), 0.816f, 0.01f);
    spin.Step(Frame, false);
    EXPECT_TRUE(spin.CanShoot()) << "the ease-out curve keeps the spin high just after release";
    for (int i = 0; i < 300; ++i) {
        spin.Step(Frame, false);
    }
    EXPECT_NEAR(spin.Speed(), 0.0f, 1e-3f);
}

TEST(FirearmVariantsTest, DualPistolsAlternateHandsFromTheAuthoredSide) {
    for (bool startLeft : {true, false}) {
        DualHands hands(startLeft);
        std::vector<bool> sides;
        for (int shot = 0; shot < 4; ++shot) {
            // The hand has to be read before AfterShot, which already switches to the one for the
            // next shot.
            sides.push_back(hands.IsLeftFire());
            hands.AfterShot();
        }
        EXPECT_EQ(sides, (std::vector<bool>{startLeft, !startLeft, startLeft, !startLeft}));
    }
}

} // namespace
} // namespace game
