/*
 * Covers the basic firearm from trigger to reload: damage and recoil, fire interval, pellet
 * spread, hit filtering, automatic reload, switching and drawing. Tests place boxes on the ray
 * from the shoot point, fire, and read health, ammunition and flags. Timing tests advance the
 * driver by amounts chosen to fall clearly before or after the definition's 0.1 s interval and 1 s
 * reload.
 */
#include "weapons/firearm/FPSShooterWeapon.h"

#include "data/config/ConstData.h"
#include "tests/weapons/firearm/FirearmFixture.h"

namespace game::firearm_test {
namespace {

using FPSShooterWeaponTest = FirearmFixture;

TEST_F(FPSShooterWeaponTest, AShotDealsTheUnscaledMaximumThroughTheKitSpendsARoundAndKicks) {
    auto target = Target(10.0f);
    auto gun = Gun<FPSShooterWeapon>();
    int shots = 0;
    gun->onShot = [&] { ++shots; };
    gun->GetComponent<FPSAttackControl>()->Attack(); // the relay leads to the shot

    // Damage is the definition's maximum of 30, not a draw from 20 to 30, so the expected value is
    // exact.
    EXPECT_FLOAT_EQ(Taken(target), 30.0f);
    EXPECT_EQ(gun->rounds.ammo, 29);
    EXPECT_EQ(shots, 1);
    const PlayerData& player = BattleData::Player;
    EXPECT_TRUE(player.CameraFireOffsetAble);
    EXPECT_GE(player.CameraFireOffsetHor, Definition().recoilLeft);
    EXPECT_LE(player.CameraFireOffsetHor, Definition().recoilRight);
    EXPECT_GE(player.CameraFireOffsetVer, Definition().recoilBottom);
    EXPECT_LE(player.CameraFireOffsetVer, Definition().recoilTop);
}

TEST_F(FPSShooterWeaponTest, AShotAtNothingStillSpendsTheRoundAndShowsButHurtsNobody) {
    auto aside = Target(10.0f);
    // The box now spans x from 4.5 to 5.5, clear of the ray along x = 0.
    aside->transform()->SetPosition({5.0f, 1.0f, 10.0f});
    engine::Physics::SyncTransforms();
    auto gun = Gun<FPSShooterWeapon>();
    int shots = 0;
    gun->onShot = [&] { ++shots; };
    gun->WeaponShoot();
    EXPECT_EQ(gun->rounds.ammo, 29);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(BattleData::Player.CameraFireOffsetAble);
    EXPECT_FLOAT_EQ(Taken(aside), 0.0f);
}

TEST_F(FPSShooterWeaponTest, TheNextShotWaitsOneFireInterval) {
    auto gun = Gun<FPSShooterWeapon>();
    driver.RunFrames(1);
    ASSERT_TRUE(gun->CanAttack());
    gun->WeaponShoot();
    EXPECT_FALSE(gun->CanAttack());
    driver.RunSeconds(0.12);
    EXPECT_TRUE(gun->CanAttack());
}

// A thin post 20 m out: a pellet spread far wide misses it, so only the unspread first pellet lands.
TEST_F(FPSShooterWeaponTest, OnlyPelletsAfterTheFirstAreSpread) {
    // Each pellet that lands deals the full 30, so six make 180 and a lone first pellet makes 30.
    struct Row {
        const char* name;
        float dispersion;
        float expected;
    };
    for (const Row& row : {Row{"no spread: all six land", 0.0f, 180.0f},
                           Row{"wide spread: the first lands alone", 5000.0f, 30.0f}}) {
        auto post = Target(20.0f, 1000.0f);
        post->transform()->SetLocalScale({0.1f, 1.0f, 1.0f});
        engine::Physics::SyncTransforms();
        auto gun = Gun<FPSShooterWeapon>();
        gun->projectilesPerShot = 6;
        gun->dispersion = row.dispersion;
        gun->WeaponShoot();
        EXPECT_FLOAT_EQ(Taken(post), row.expected) << row.name;
        // Post and gun are removed so that the next row's post stands alone in the line of fire.
        engine::Object::DestroyImmediate(post->gameObject());
        engine::Object::DestroyImmediate(gun->gameObject());
    }
}

TEST_F(FPSShooterWeaponTest, HitsOnIgnoredTagsAndOnTheShootersOwnPartsAreDropped) {
    auto friendly = Target(10.0f, 1000.0f, "CompanionAI");
    auto gun = Gun<FPSShooterWeapon>();
    gun->SetLayerAndTags(1, {"Enemy"}, {"CompanionAI"});
    gun->WeaponShoot();
    EXPECT_FLOAT_EQ(Taken(friendly), 0.0f);

    // The friendly box stands exactly where the enemy is about to be placed, so it has to go
    // first.
    engine::Object::DestroyImmediate(friendly->gameObject());
    auto enemy = Target(10.0f);
    auto part = engine::GameObject::Create("Barrel");
    part->transform()->SetParent(gun->transform(), false);
    // The barrel's near face is at z = 2.5 and the enemy's at 9.5, so the ray meets the barrel
    // first. Being a child of the gun makes it the shooter's own.
    part->transform()->SetPosition({0.0f, 1.0f, 3.0f});
    part->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    engine::Physics::SyncTransforms();
    // Waits out the interval of the first shot; otherwise the enemy could be unhurt merely because
    // the gun did not fire.
    driver.RunSeconds(0.2);
    gun->WeaponShoot();
    EXPECT_FLOAT_EQ(Taken(enemy), 0.0f) << "the shooter's own collider takes the ray and nothing";
}

TEST_F(FPSShooterWeaponTest, AnEmptiedClipReloadsByItselfAfterOneIntervalAndTheReloadTakesItsTime) {
    auto gun = Gun<FPSShooterWeapon>();
    gun->rounds.ammo = 1;
    int reloadEnds = 0;
    gun->onReloadEnd = [&] { ++reloadEnds; };
    gun->WeaponShoot();
    EXPECT_FALSE(gun->IsReloading());
    // The reload starts about 0.1 s after the last shot and takes 1 s. The checks at 0.15, 0.95
    // and 1.25 s therefore see it begun, still running and finished.
    driver.RunSeconds(0.15);
    ASSERT_TRUE(gun->IsReloading());
    driver.RunSeconds(0.8);
    EXPECT_EQ(gun->rounds.ammo, 0) << "still loading";
    driver.RunSeconds(0.3);
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_EQ(gun->rounds.ammo, 30);
    // A full clip of 30 comes out of the reserve of 60.
    EXPECT_EQ(gun->rounds.totalAmmo, 30);
    EXPECT_EQ(reloadEnds, 1);
}

TEST_F(FPSShooterWeaponTest, SwitchingAwayDuringAReloadCancelsItWithoutMovingRounds) {
    auto gun = Gun<FPSShooterWeapon>();
    gun->rounds.ammo = 10;
    gun->ReloadAmmo();
    ASSERT_TRUE(gun->IsReloading());
    driver.RunSeconds(0.5);
    gun->SwitchWeapon();
    // 1.5 s after the start a reload that was still alive would have finished, so unchanged counts
    // prove it was cancelled.
    driver.RunSeconds(1.0);
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_EQ(gun->rounds.ammo, 10);
    EXPECT_EQ(gun->rounds.totalAmmo, 60);
}

TEST_F(FPSShooterWeaponTest, WhileDrawnItNeitherFiresNorReloadsAndTheClipsLastTheConfiguredTimes) {
    auto gun = Gun<FPSShooterWeapon>();
    auto arms = engine::GameObject::Create("Arms")->AddComponent<engine::Animator>();
    gun->fireAnimationTime = 0.2f;
    gun->UpdateAnimator(arms);
    // A partly used clip leaves room for rounds, so the refusal to reload below comes from the
    // drawing and not from a full clip.
    gun->rounds.ammo = 10;
    driver.RunFrames(1);
    EXPECT_FALSE(gun->CanAttack());
    EXPECT_FALSE(gun->CanReload());
    for (const auto& machine : {gun->weaponAnimator, arms}) {
        EXPECT_FLOAT_EQ(machine->GetFloat(ConstData::FireSpeed), 2.0f); // 0.2 s clip over 0.1 s
        EXPECT_FLOAT_EQ(machine->GetFloat(ConstData::ReloadSpeed), 1.0f / 1.0f);
    }
    // Runs well past the definition's ready time of 0.5 s.
    driver.RunSeconds(1.0);
    EXPECT_TRUE(gun->CanAttack());
    EXPECT_TRUE(gun->CanReload());
}

TEST_F(FPSShooterWeaponTest, WithoutADefinitionTheAuthoredAmmunitionStays) {
    // The list must be emptied before Gun() looks for the rifle. Definition() may not be called
    // after this, as it takes the front of the list.
    GlobalData::assets->weaponData->shooterWeapons.clear();
    auto gun = Gun<FPSShooterWeapon>();
    // 5, 3 and the 0.3 s below are the component's own values, where the rifle would have given
    // 30, 60 and 0.1 s.
    EXPECT_EQ(gun->rounds.ammo, 5);
    EXPECT_EQ(gun->rounds.totalAmmo, 3);
    gun->UpdateShotSpeed(false);
    EXPECT_FLOAT_EQ(gun->fireTime, 0.3f);
}

} // namespace
} // namespace game::firearm_test
