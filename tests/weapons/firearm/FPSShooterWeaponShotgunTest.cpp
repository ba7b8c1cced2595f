/*
 * Drives the shell-by-shell reload through its phases by calling the event handlers directly, so
 * no animation has to play. A reload passes from a locked first phase into single loading, where
 * each shell moves one round from the reserve to the clip and a shot may break in. Full clips,
 * late events and weapon switches must all leave the counts and flags consistent.
 */
#include "weapons/firearm/FPSShooterWeaponShotgun.h"

#include "tests/weapons/firearm/FirearmFixture.h"

namespace game::firearm_test {
namespace {

// The reload's animation events are raised by hand: start, one per shell, end.
using FPSShooterWeaponShotgunTest = FirearmFixture;

TEST_F(FPSShooterWeaponShotgunTest, ShellsGoInOneByOneAndAShotWhileTheyDoStopsTheReloadWithWhatIsLoaded) {
    auto gun = Gun<FPSShooterWeaponShotgun>();
    gun->rounds.ammo = 5;
    driver.RunFrames(1);
    gun->ReloadAmmo();
    ASSERT_TRUE(gun->IsReloading());
    EXPECT_FALSE(gun->CanAttack()) << "the first phase cannot be fired out of";
    gun->WeaponShoot();
    EXPECT_EQ(gun->rounds.ammo, 5);

    gun->OnSingleReloadStart();
    gun->OnSingleReloadEnd();
    gun->OnSingleReloadEnd();
    // Two shells take the clip from 5 to 7 and the reserve from 2 * 30 = 60 to 58.
    EXPECT_EQ(gun->rounds.ammo, 7);
    EXPECT_EQ(gun->rounds.totalAmmo, 58);
    EXPECT_TRUE(gun->CanAttack());
    gun->WeaponShoot();
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_FALSE(gun->IsSingleReloading());
    // The interrupting shot is a real one and spends a round, 7 - 1 = 6.
    EXPECT_EQ(gun->rounds.ammo, 6);
}

TEST_F(FPSShooterWeaponShotgunTest, LoadingEndsWhenTheClipIsFullAndALateShellAddsNothing) {
    auto gun = Gun<FPSShooterWeaponShotgun>();
    gun->rounds.ammo = 29;
    int reloadEnds = 0;
    gun->onReloadEnd = [&] { ++reloadEnds; };
    gun->ReloadAmmo();
    gun->OnSingleReloadStart();
    gun->OnSingleReloadEnd();
    EXPECT_EQ(gun->rounds.ammo, 30);
    EXPECT_FALSE(gun->IsSingleReloading()) << "a full clip ends the loading";
    gun->OnSingleReloadEnd(); // a late event
    EXPECT_EQ(gun->rounds.ammo, 30);
    EXPECT_EQ(gun->rounds.totalAmmo, 59);
    // The late shell moves no round but still raises the callback, hence two calls for one loaded
    // shell.
    EXPECT_EQ(reloadEnds, 2) << "the display is told after each shell event";
    gun->OnShotgunReloadEnd();
    EXPECT_FALSE(gun->IsReloading());
}

TEST_F(FPSShooterWeaponShotgunTest, SwitchingAwayEndsTheReloadAndFreesTheNextShot) {
    auto gun = Gun<FPSShooterWeaponShotgun>();
    gun->rounds.ammo = 3;
    driver.RunFrames(1);
    gun->WeaponShoot();
    gun->ReloadAmmo();
    gun->OnSingleReloadStart();
    gun->SwitchWeapon();
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_FALSE(gun->IsSingleReloading());
    // No time has passed since the shot, so it is the switch that clears the 0.1 s wait.
    EXPECT_TRUE(gun->IsValidShotTime());
}

} // namespace
} // namespace game::firearm_test
