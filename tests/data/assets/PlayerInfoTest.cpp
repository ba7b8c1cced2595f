/*
 * Checks the look-ups of the player asset and what each one answers when nothing matches.
 * Depending on the look-up, a miss gives the first entry, the last entry, zero or a
 * DataAssetError. The fixture fills small lists whose entries can be told apart, and leaves some
 * lists empty for the failing cases. The mode being played comes from a function shared by all
 * PlayerInfo objects, which has to be cleared after each test.
 */
#include "data/assets/PlayerInfo.h"

#include <gtest/gtest.h>

#include "data/assets/DataAssetError.h"

namespace game {
namespace {

SpriteRef Sprite(const char* path) {
    return SpriteRef{path};
}

class PlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dagger comes first on purpose: the fallback to the first entry then differs from the
        // AK47 icon that stands for no weapon.
        asset.killIcons = {{KillWeaponType::Dagger, Sprite("Kill/Dagger")},
                           {KillWeaponType::AK47, Sprite("Kill/AK47")}};
        asset.icons = {{PlayerIconType::Icon1, Sprite("Icon/1")}, {PlayerIconType::Icon3, Sprite("Icon/3")}};
        asset.militiaryIcons = {Sprite("Rank/1"), Sprite("Rank/2"), Sprite("Rank/3")};
        LevelModeConfigData mission;
        mission.mode = LevelType::Mission;
        // Each function owns one bit, so mission enables only function 2 and sniper only function
        // 1.
        mission.selectTypes = 1 << 2;
        LevelModeConfigData sniper;
        sniper.mode = LevelType::PVPSniper;
        sniper.selectTypes = 1 << 1;
        asset.modes = {mission, sniper};
        asset.weaponTypeAttributeMaxeData = {
            {WeaponAttributeType::WeaponDamage, {{FPSWeaponEquipState::Equip2MainSlot, 120.0f}}}};
    }
    // The source is static and outlives the fixture, so a mode set by one test would otherwise
    // answer in the next.
    void TearDown() override { PlayerInfo::SetPlayingModeSource(nullptr); }
    PlayerInfo asset;
};

TEST_F(PlayerInfoTest, KillIconOfNoWeaponIsTheAK47IconAndAMissFallsBackToTheFirst) {
    EXPECT_EQ(asset.GetKillIcon(KillWeaponType::None).path, "Kill/AK47");
    EXPECT_EQ(asset.GetKillIcon(KillWeaponType::Dagger).path, "Kill/Dagger");
    EXPECT_EQ(asset.GetKillIcon(KillWeaponType::M4A1).path, "Kill/Dagger");
    EXPECT_EQ(asset.GetIcon(PlayerIconType::Icon3).path, "Icon/3");
    EXPECT_EQ(asset.GetIcon(PlayerIconType::Icon2).path, "Icon/1");
}

TEST_F(PlayerInfoTest, ARankOutsideTheListShowsTheLastIcon) {
    EXPECT_EQ(asset.GetMilitiaryLevelIcon(1).path, "Rank/1");
    EXPECT_EQ(asset.GetMilitiaryLevelIcon(3).path, "Rank/3");
    // Ranks count from 1, so 0 is out of range just like 4, and both show the third icon.
    EXPECT_EQ(asset.GetMilitiaryLevelIcon(0).path, "Rank/3");
    EXPECT_EQ(asset.GetMilitiaryLevelIcon(4).path, "Rank/3");
}

TEST_F(PlayerInfoTest, ModeNoneAnswersForTheModeBeingPlayed) {
    PlayerInfo::SetPlayingModeSource([] { return LevelType::PVPSniper; });
    EXPECT_TRUE(asset.IsEnableFun(static_cast<ModeFunctionType>(1), LevelType::None));
    EXPECT_FALSE(asset.IsEnableFun(static_cast<ModeFunctionType>(2), LevelType::None));
    EXPECT_TRUE(asset.IsEnableFun(static_cast<ModeFunctionType>(2), LevelType::Mission));
    EXPECT_EQ(asset.GetFunData(LevelType::None).mode, LevelType::PVPSniper);
    EXPECT_FALSE(asset.IsEnableFun(static_cast<ModeFunctionType>(1), LevelType::PVPZombie));
    // PVPZombie has no entry, so the first one, mission, is returned. Function 1 is not among
    // mission's bits either, which agrees with the false above.
    EXPECT_EQ(asset.GetFunData(LevelType::PVPZombie).mode, LevelType::Mission);
}

TEST_F(PlayerInfoTest, AFunctionBitIsTakenModulo32) {
    LevelModeConfigData data;
    data.selectTypes = 1 << 3;
    // 35 modulo 32 is 3, the bit set above. The wrap has to be explicit, because shifting a 32-bit
    // value by 35 is undefined in C++.
    EXPECT_TRUE(data.IsEnable(static_cast<ModeFunctionType>(35)));
}

TEST_F(PlayerInfoTest, EntriesThatMustExistFailNamingWhatIsMissing) {
    EXPECT_FLOAT_EQ(
        asset.GetAttributeMax(WeaponAttributeType::WeaponDamage, FPSWeaponEquipState::Equip2MainSlot),
        120.0f);
    // The attribute is listed but this slot is not, which gives 0. Only an attribute missing
    // altogether throws.
    EXPECT_FLOAT_EQ(
        asset.GetAttributeMax(WeaponAttributeType::WeaponDamage, FPSWeaponEquipState::Equip2RPGSlot), 0.0f);
    try {
        asset.GetAttributeMax(WeaponAttributeType::MaxHealth, FPSWeaponEquipState::Equip2MainSlot);
        FAIL() << "expected DataAssetError";
    } catch (const DataAssetError& error) {
        EXPECT_NE(std::string(error.what()).find("MaxHealth"), std::string::npos);
    }
    EXPECT_THROW(asset.GetBuffIcon(7), DataAssetError);
    EXPECT_THROW(asset.GetAbIcon(PlayerAttributeType::HealthPoint), DataAssetError);
}

} // namespace
} // namespace game
