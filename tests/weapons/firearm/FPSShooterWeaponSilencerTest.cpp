/*
 * Compares the vertical camera kick with the silencer on and off, and records the icon reported by
 * each toggle.
 */
#include "weapons/firearm/FPSShooterWeaponSilencer.h"

#include "tests/weapons/firearm/FirearmFixture.h"

namespace game::firearm_test {
namespace {

using FPSShooterWeaponSilencerTest = FirearmFixture;

TEST_F(FPSShooterWeaponSilencerTest, TheToggleSwapsTheIconAndTheKickIsEightyPercentWhileOn) {
    auto gun = Gun<FPSShooterWeaponSilencer>();
    std::vector<FPSWeaponSpecialType> icons;
    gun->onActionEnd = [&](FPSWeaponSpecialType type) { icons.push_back(type); };
    ASSERT_TRUE(gun->OnSpecial()) << "on at first";

    // Both shots start from the same seed and so draw the same recoil, which leaves the silencer
    // as the only difference.
    engine::Random::InitState(3);
    gun->WeaponShoot();
    const float silenced = BattleData::Player.CameraFireOffsetVer;
    gun->DoAction();
    EXPECT_FALSE(gun->OnSpecial());
    driver.RunSeconds(0.2);
    engine::Random::InitState(3);
    gun->WeaponShoot();
    const float open = BattleData::Player.CameraFireOffsetVer;
    EXPECT_FLOAT_EQ(silenced, 0.8f * open);

    gun->DoAction();
    // Turning it off reports Silencer and turning it on reports CancelSilencer: the icon shows
    // what the next press will do.
    EXPECT_EQ(icons, (std::vector<FPSWeaponSpecialType>{FPSWeaponSpecialType::Silencer,
                                                        FPSWeaponSpecialType::CancelSilencer}));
}

} // namespace
} // namespace game::firearm_test
