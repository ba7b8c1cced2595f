/*
 * Fires three shots and records after each one which hand it used, checking that the arm and
 * weapon animators carry the same flag. The gun starts on the left, so the flips read false, true,
 * false.
 */
#include "weapons/firearm/FPSShooterWeaponDual.h"

#include "data/config/ConstData.h"
#include "tests/weapons/firearm/FirearmFixture.h"

namespace game::firearm_test {
namespace {

using FPSShooterWeaponDualTest = FirearmFixture;

TEST_F(FPSShooterWeaponDualTest, SuccessiveShotsAlternateHandsFromTheAuthoredOneAndTellTheAnimations) {
    // Both paths are changed before Gun(), which configures the weapon from the definition.
    Definition().weaponAnimator.path = "Animators/Weapons/BerettaElite";
    Definition().armAnimator.path = "Animators/Arms/BerettaElite";
    auto gun = Gun<FPSShooterWeaponDual>();
    auto arms = engine::GameObject::Create("Arms")->AddComponent<engine::Animator>();
    gun->UpdateAnimator(arms);
    ASSERT_TRUE(gun->IsLeftFire());
    std::vector<bool> hands;
    for (int shot = 0; shot < 3; ++shot) {
        // 0.2 s outlasts the 0.1 s fire interval.
        driver.RunSeconds(0.2);
        gun->WeaponShoot();
        hands.push_back(gun->IsLeftFire());
        EXPECT_EQ(arms->GetBool(ConstData::IsLeftFire), gun->IsLeftFire());
        EXPECT_EQ(gun->weaponAnimator->GetBool(ConstData::IsLeftFire), gun->IsLeftFire());
    }
    EXPECT_EQ(hands, (std::vector<bool>{false, true, false}));
}

} // namespace
} // namespace game::firearm_test
