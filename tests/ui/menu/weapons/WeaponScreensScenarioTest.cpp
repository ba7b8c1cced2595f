#include "tests/battle/BattleFixture.h"

#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/math/Mathf.h"
#include "ui/menu/weapons/WeaponLists.h"
#include "weapons/firearm/FPSShooterWeapon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing_battle {
namespace {

// What the weapon screen's buttons buy carries into the next battle and past a restart.
class WeaponScreensScenarioTest : public BattleTest {
protected:
    static WeaponScrollItemData& Gun(WeaponLists& lists, FPSShooterWeaponType gun) {
        for (WeaponScrollItemData& entry : lists.mainWeaponDatas) {
            if (entry.CheckWeaponType(gun)) {
                return entry;
            }
        }
        throw std::runtime_error("no list entry for " + EnumName(gun));
    }
    static WeaponLists Lists() {
        return WeaponLists::Build(*GlobalData::assets->weaponData, *GlobalData::assets->propData);
    }
    static bool LoadoutHolds(FPSShooterWeaponType gun) {
        const auto& guns = BattleData::Player.ShooterWeapon;
        return std::find(guns.begin(), guns.end(), gun) != guns.end();
    }
};

TEST_F(WeaponScreensScenarioTest, AGunBoughtWithGoldIsOwnedAndEquippedAfterARestartAndInTheNextLoadout) {
    WeaponLists lists = Lists();
    WeaponScrollItemData& ak = Gun(lists, FPSShooterWeaponType::AK47);
    Saved().SaveGold(ak.GetGoldUnlockCost(), false);
    ASSERT_TRUE(ak.GoldUnlockWeapon());

    Saved().SaveFirstEnter(false); // the next start reaches the menu
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    BattleScreens::Install(&screens);
    lists = Lists();
    EXPECT_TRUE(Gun(lists, FPSShooterWeaponType::AK47).GetWeaponIsUnlock());
    EXPECT_TRUE(Gun(lists, FPSShooterWeaponType::AK47).IsEquiped());
    EXPECT_EQ(Saved().playerGold, 0);
    StartBattle();
    EXPECT_TRUE(LoadoutHolds(FPSShooterWeaponType::AK47));
    EXPECT_FALSE(LoadoutHolds(FPSShooterWeaponType::Glock)) << "the main slot's default gave way";
}

TEST_F(WeaponScreensScenarioTest, AnUpgradeRaisesTheDamageOfTheGunsShotsInTheNextBattle) {
    WeaponLists lists = Lists();
    WeaponScrollItemData& glock = Gun(lists, FPSShooterWeaponType::Glock);
    WeaponUpgradeSingleData& record = *glock.GetUpgradeRecord();
    record.currentLevel = 0;
    record.totalKillCount = 10;
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB); // a battle starts
    const float before = BattleData::GetDamageScale(1, kit::Attacker::Player(), KillWeaponType::Glock);

    Saved().SaveGold(glock.GetUpgradeGoldValue(), false);
    ASSERT_EQ(glock.Upgrade(), WeaponUpgradeResult::Upgraded);
    EXPECT_FLOAT_EQ(BattleData::GetDamageScale(1, kit::Attacker::Player(), KillWeaponType::Glock), before)
        << "not during the running battle";
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB); // the next battle
    EXPECT_NEAR(BattleData::GetDamageScale(1, kit::Attacker::Player(), KillWeaponType::Glock), before + 0.05f,
                1e-5f);
}

// GSG-9's talent: 10 % more rounds a clip.
TEST_F(WeaponScreensScenarioTest, TheWornCharactersTalentAddsClipSizeToThePlayersFirearmsInBattle) {
    Saved().characterState.SetCharacterModeType(FactionType::VB, CharacterModeType::GSG_9_VB);
    StartBattle();
    int checked = 0;
    for (const auto& gun : engine::Object::FindObjectsOfType<FPSShooterWeapon>()) {
        if (gun->configData == nullptr || gun->configData->clipSize < 10) {
            continue;
        }
        const float clip = static_cast<float>(gun->configData->clipSize);
        const float upgrade =
            BattleData::GetWeaponAttributePercent(gun->killType, WeaponAttributeType::CartridgeMax);
        EXPECT_EQ(gun->rounds.clipSize, engine::Mathf::RoundToInt(clip + clip * (upgrade + 0.1f)))
            << EnumName(gun->weaponType);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace game::testing_battle
