/*
 * Checks the clip and reserve arithmetic of a firearm: reloading, spending rounds, loading shells
 * singly, and a rocket launcher whose rounds follow a prop count. Where several calls share one
 * FirearmAmmo, later expectations build on the counts that earlier calls left.
 */
#include "weapons/firearm/FirearmAmmo.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FirearmAmmoTest, AReloadTopsTheClipUpFromWhatTheReserveHolds) {
    struct Case {
        int32_t reserve;
        bool infinite;
        int32_t clip;
        int32_t reserveAfter;
    };
    // The clip holds 10 of 30, so a reload wants 20 rounds. A reserve of 12 is used up for a clip
    // of 22, one of 25 leaves 5, and infinite ammo fills the clip without touching the 40.
    for (Case c : {Case{12, false, 22, 0}, Case{25, false, 30, 5}, Case{40, false, 30, 20},
                   Case{40, true, 30, 40}, Case{0, false, 10, 0}}) {
        FirearmAmmo ammo{10, 30, c.reserve, c.reserve};
        ammo.Reload(c.infinite);
        EXPECT_EQ(ammo.ammo, c.clip) << "reserve " << c.reserve;
        EXPECT_EQ(ammo.totalAmmo, c.reserveAfter) << "reserve " << c.reserve;
    }
}

TEST(FirearmAmmoTest, TheLastRoundEmptiesTheClipAndAShotOnAnEmptyClipAsksForAReload) {
    FirearmAmmo ammo{2, 30, 0, 0};
    EXPECT_FALSE(ammo.UseAmmo(1));
    // True marks the call that empties the clip: 2 to 1 gave false, 1 less 5 stops at 0 and gives
    // true, and the next call on 0 gives false again.
    EXPECT_TRUE(ammo.UseAmmo(5)) << "the clip never goes below 0";
    EXPECT_EQ(ammo.ammo, 0);
    EXPECT_FALSE(ammo.UseAmmo(1)) << "an empty clip spends nothing";
    EXPECT_FALSE(ammo.TakeRound());
    ammo.Fill(39, 3);
    EXPECT_EQ(ammo.ammo, 39);
    EXPECT_EQ(ammo.totalAmmo, 117);
    EXPECT_EQ(ammo.totalAmmoDefault, 117);
}

TEST(FirearmAmmoTest, ShellsGoInOneByOneAndALateShellNeverOverfillsTheClip) {
    FirearmAmmo ammo{6, 8, 2, 2};
    EXPECT_FALSE(ammo.LoadShell(false));
    EXPECT_TRUE(ammo.LoadShell(false)) << "the clip is full";
    EXPECT_EQ(ammo.ammo, 8);
    EXPECT_EQ(ammo.totalAmmo, 0);
    FirearmAmmo late{8, 8, 5, 5};
    EXPECT_TRUE(late.LoadShell(false));
    EXPECT_EQ(late.ammo, 8) << "a shell event after the clip filled adds nothing";
    EXPECT_EQ(late.totalAmmo, 5);
    // The first case reaches a full clip and an empty reserve together, so this one shows that an
    // empty reserve alone ends the loading, at 4 of 8.
    FirearmAmmo lastShell{3, 8, 1, 1};
    EXPECT_TRUE(lastShell.LoadShell(false)) << "the reserve ran out";
    EXPECT_EQ(lastShell.ammo, 4);
}

TEST(FirearmAmmoTest, RocketRoundsAreThePropsAndNeverNegative) {
    struct Case {
        int32_t props;
        int32_t clip;
        int32_t reserve;
    };
    // The clip takes one rocket and the reserve the rest, so 5 props become 1 and 4; a negative
    // count is treated as 0.
    for (Case c : {Case{1, 1, 0}, Case{5, 1, 4}, Case{0, 0, 0}, Case{-3, 0, 0}}) {
        FirearmAmmo ammo{0, 1, 0, 0};
        SetRocketAmmo(ammo, c.props);
        EXPECT_EQ(ammo.ammo, c.clip) << c.props << " props";
        EXPECT_EQ(ammo.totalAmmo, c.reserve) << c.props << " props";
    }
}

TEST(FirearmAmmoTest, TheRocketRefillWaitsForAnEmptyClipAndReserve) {
    EXPECT_TRUE(RocketNeedsRefill(FirearmAmmo{0, 1, 0, 0}));
    EXPECT_FALSE(RocketNeedsRefill(FirearmAmmo{1, 1, 0, 0}));
    EXPECT_FALSE(RocketNeedsRefill(FirearmAmmo{0, 1, 3, 3}));
    FirearmAmmo ammo{0, 1, 0, 0};
    ammo.AddReserve(-4);
    EXPECT_EQ(ammo.totalAmmo, 0);
}

} // namespace
} // namespace game
