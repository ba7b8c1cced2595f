/*
 * Checks burst fire by stepping the clock between rounds and reading the ammunition count. Burst()
 * prepares the definition, builds the gun and turns the mode on; the last test builds its own gun,
 * because it has to see the intervals on both sides of the toggle.
 */
#include "weapons/firearm/FPSShooterWeaponMultipleShot.h"

#include "tests/weapons/firearm/FirearmFixture.h"

namespace game::firearm_test {
namespace {

// The rifle's burst: 0.3 s between bursts, 0.1 s between its rounds.
class FPSShooterWeaponMultipleShotTest : public FirearmFixture {
protected:
    engine::Ref<FPSShooterWeaponMultipleShot> Burst() {
        Definition().canThreeAmmoMode = true;
        Definition().threeAmmoModeSingleShotFireTime = 0.3f;
        Definition().threeAmmoModeSingleAmmoFireTime = 0.1f;
        auto gun = Gun<FPSShooterWeaponMultipleShot>();
        gun->DoAction(); // burst mode on
        return gun;
    }
};

TEST_F(FPSShooterWeaponMultipleShotTest, ABurstFiresThreeRoundsAtItsRoundInterval) {
    auto gun = Burst();
    ASSERT_TRUE(gun->OnSpecial());
    gun->WeaponShoot();
    EXPECT_EQ(gun->rounds.ammo, 29);
    // Samples fall at 0.09, 0.14, 0.24 and 0.74 s, on either side of the rounds due at 0.1 and 0.2
    // s.
    driver.RunSeconds(0.09);
    EXPECT_EQ(gun->rounds.ammo, 29);
    driver.RunSeconds(0.05);
    EXPECT_EQ(gun->rounds.ammo, 28) << "round 2 about 0.1 s later";
    driver.RunSeconds(0.1);
    EXPECT_EQ(gun->rounds.ammo, 27) << "round 3 about 0.2 s after round 1";
    driver.RunSeconds(0.5);
    EXPECT_EQ(gun->rounds.ammo, 27) << "then it stops";
}

TEST_F(FPSShooterWeaponMultipleShotTest, ABurstWithTwoRoundsLeftFiresTwoAndTurnsTheThirdIntoAReload) {
    auto gun = Burst();
    gun->rounds.ammo = 2;
    gun->WeaponShoot();
    // The two rounds go at 0 and 0.1 s, and the third, due at 0.2 s, finds an empty clip. At 0.25
    // s the 1 s reload is still running, so the count is still 0.
    driver.RunSeconds(0.25);
    EXPECT_EQ(gun->rounds.ammo, 0);
    EXPECT_TRUE(gun->IsReloading());
}

TEST_F(FPSShooterWeaponMultipleShotTest, BothIntervalsKeepTheFireRateBuffAcrossTheToggle) {
    Definition().canThreeAmmoMode = true;
    Definition().threeAmmoModeSingleShotFireTime = 0.3f;
    auto gun = Gun<FPSShooterWeaponMultipleShot>();
    // The scale is added to one and divides the interval: 0.1 / (1 + 1) = 0.05 s for single shots
    // and 0.3 / 2 = 0.15 s between bursts.
    BattleData::Player.ShotSpeedScale = 1.0f; // twice the rate
    gun->UpdateShotSpeed(false);
    EXPECT_FLOAT_EQ(gun->fireTime, 0.05f);
    gun->DoAction();
    EXPECT_FLOAT_EQ(gun->fireTime, 0.15f);
    gun->DoAction();
    EXPECT_FLOAT_EQ(gun->fireTime, 0.05f);
    EXPECT_FALSE(gun->OnSpecial());
}

} // namespace
} // namespace game::firearm_test
