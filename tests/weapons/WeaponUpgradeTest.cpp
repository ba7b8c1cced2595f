/*
 * Follows weapon upgrades from kills to levels, from levels to attribute percents and from
 * percents to the numbers and texts a screen shows. The level, rule and attribute classes all work
 * on the same two sources: the upgrade rows in config and the per-weapon records in the upgrades
 * map. Tests put a record into a chosen state with Record and then read the outcome from the class
 * or from the record itself, since the level class writes through to it. WeaponAttributeData
 * additionally keeps a cache of percents that has to be cleared before a new level shows.
 */
#include "weapons/upgrade/WeaponAttributeData.h"
#include "weapons/upgrade/WeaponUpgradeLevels.h"

#include <gtest/gtest.h>

#include "data/assets/PlayerInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"

namespace game {
namespace {

using Attr = WeaponAttributeType;
using Kill = KillWeaponType;

class WeaponUpgradeTest : public ::testing::Test {
protected:
    WeaponUpgradeTest() {
        // Damage is raised by the first and third steps and speed by the second, so a sum that
        // ignored the attribute, or stopped at its first match, would give a wrong percent.
        AddRow(Kill::Glock, {10, 20, 30}, {10, 5, 20},
               {Attr::WeaponDamage, Attr::MovingSpeed, Attr::WeaponDamage});
        ShooterWeaponItem& glock = weapons.shooterWeapons.emplace_back();
        glock.type = FPSShooterWeaponType::Glock;
        glock.weaponKillType = Kill::Glock;
        glock.weaponType = FPSWeaponType::Shooter;
        glock.damageMin = 10;
        // A clip of 30 with an ammoCount of 3 is what the screen test reads as 30/90.
        glock.clipSize = 30;
        glock.ammoCount = 3;
        // The two times add up to 0.25 s per shot, which the screen test expects as 4.0/s.
        glock.fireTime = 0.2f;
        glock.fireIdleTime = 0.05f;
        glock.weaponMoveSpeed = 250.0f;
    }
    // The lists run in parallel: entry i holds the experience, gain, attribute and gold for the
    // step from level i to i + 1. They need equal lengths; the gold list is sized from experience.
    void AddRow(Kill type, const std::vector<int32_t>& experience, const std::vector<float>& added,
                const std::vector<Attr>& attributes) {
        WeaponUpgradeDefine& row = config.WeaponUpgrade.emplace_back();
        // Taken after the append, so IDs count from 1.
        row.ID = static_cast<int32_t>(config.WeaponUpgrade.size());
        row.Type = type;
        ConfigStorage& storage = config.Storage();
        // The lists are handed to the config's storage because the vectors passed in, and gold
        // below, are gone by the time a test reads the row.
        row.Experience = storage.KeepList(std::span<const int32_t>(experience));
        row.AddtionalValue = storage.KeepList(std::span<const float>(added));
        row.Attribute = storage.KeepList(std::span<const Attr>(attributes));
        const std::vector<int32_t> gold(experience.size(), 500);
        row.GoldCost = storage.KeepList(std::span<const int32_t>(gold));
    }
    // Creates the record or resets an existing one, so no field survives from an earlier call. The
    // returned reference is to the map's own entry: changing it changes what the rules and
    // attribute classes read.
    WeaponUpgradeSingleData& Record(Kill type, int32_t kills, int32_t level) {
        WeaponUpgradeSingleData& data = upgrades.weaponUpgradeDatas[type];
        data = WeaponUpgradeSingleData(type);
        data.totalKillCount = kills;
        data.currentLevel = level;
        return data;
    }

    Config config;
    WeaponInfo weapons;
    PlayerInfo player;
    WeaponUpgradeState upgrades;
};

TEST_F(WeaponUpgradeTest, KillsCoverLevelsOneThresholdAtATime) {
    WeaponUpgradeSingleData& data = Record(Kill::Glock, 0, 0);
    WeaponUpgradeSingleLevels levels(data, config);
    // 25 kills pass the first threshold of 10, but experience is not spent until Upgrade runs.
    // Upgrade then takes one threshold off, 25 - 10 = 15, and GetTotalExp moves on to the second
    // step's 20.
    levels.AddKillcount(25);
    EXPECT_TRUE(levels.CanUpgrade());
    EXPECT_EQ(data.currentExp, 25);
    EXPECT_EQ(levels.GetTotalExp(), 10);
    levels.Upgrade();
    EXPECT_EQ(data.currentLevel, 1);
    EXPECT_EQ(data.currentExp, 15);
    EXPECT_EQ(levels.GetTotalExp(), 20);
    EXPECT_FALSE(levels.CanUpgrade()) << "25 kills cover 10 but not 10 + 20";

    // 60 is the sum of all three thresholds, which matches level 3 of 3. This resets the same map
    // entry that data refers to, so the first half's values are gone.
    WeaponUpgradeSingleData& full = Record(Kill::Glock, 60, 3);
    // A marker value: recomputing after 5 more kills would give 65 - 60 = 5, so a remaining 7
    // shows that nothing was written.
    full.currentExp = 7;
    WeaponUpgradeSingleLevels fullLevels(full, config);
    fullLevels.AddKillcount(5);
    EXPECT_TRUE(fullLevels.IsFullLevel());
    // There is no fourth step to read, so the last threshold is reported, while the next gold cost
    // falls to 0.
    EXPECT_EQ(fullLevels.GetTotalExp(), 30);
    EXPECT_EQ(full.currentExp, 7) << "a full weapon keeps its last stored experience";
    EXPECT_EQ(fullLevels.GetNextGoldCost(), 0);
}

TEST_F(WeaponUpgradeTest, TheLastRowOfATypeCountsAndAWeaponWithoutARowHasNoLevels) {
    // Two steps against the first Glock row's three, so a maximum level of 2 shows which row was
    // used.
    AddRow(Kill::Glock, {1, 1}, {50, 50}, {Attr::WeaponDamage, Attr::WeaponDamage});
    WeaponUpgradeSingleData& data = Record(Kill::Glock, 0, 0);
    EXPECT_EQ(WeaponUpgradeSingleLevels(data, config).GetMaxLevel(), 2);
    WeaponUpgradeSingleData& none = Record(Kill::AK47, 100, 0);
    WeaponUpgradeSingleLevels noRow(none, config);
    EXPECT_EQ(noRow.GetMaxLevel(), 0);
    EXPECT_FALSE(noRow.CanUpgrade());
}

TEST_F(WeaponUpgradeTest, TheSavedStateHasARecordPerRowAndCreditsOnlyWeaponsWithOne) {
    AddRow(Kill::AK47, {5}, {5}, {Attr::CartridgeMax});
    WeaponUpgradeRules rules(config);
    // P90 has no config row; its record is there to show that InitState removes what was in the
    // map before adding Glock and AK47.
    Record(Kill::P90, 3, 0);
    rules.InitState(upgrades);
    ASSERT_EQ(upgrades.weaponUpgradeDatas.size(), 2u) << "set-up clears the map first";
    // Imitates a save made before AK47 had a row. The 4 kills on Glock tell a kept record from one
    // that was created anew.
    upgrades.weaponUpgradeDatas.erase(Kill::AK47);
    upgrades.weaponUpgradeDatas[Kill::Glock].totalKillCount = 4;
    rules.CheckDataUpdate(upgrades);
    EXPECT_EQ(upgrades.weaponUpgradeDatas.at(Kill::AK47), WeaponUpgradeSingleData(Kill::AK47));
    EXPECT_EQ(upgrades.weaponUpgradeDatas.at(Kill::Glock).totalKillCount, 4) << "present records are kept";
    // Adds to the 4 kills already there, giving 12; at level 0 nothing has been spent, so the
    // experience is 12 as well. P90 has no record, and crediting it must not create one.
    rules.AddKillCount(upgrades, Kill::Glock, 8);
    rules.AddKillCount(upgrades, Kill::P90, 8);
    EXPECT_EQ(upgrades.weaponUpgradeDatas.at(Kill::Glock).totalKillCount, 12);
    EXPECT_EQ(upgrades.weaponUpgradeDatas.at(Kill::Glock).currentExp, 12);
    EXPECT_FALSE(upgrades.weaponUpgradeDatas.contains(Kill::P90));
}

TEST_F(WeaponUpgradeTest, PercentsSumTheBoughtStepsOfTheirAttribute) {
    Record(Kill::Glock, 0, 2);
    WeaponAttributeData attributes(config, weapons, player, upgrades);
    // The flag asks for the next step to be counted too. At level 2 the bought steps are damage 10
    // and speed 5; the next is damage 20, so damage goes from 0.10 to 0.30 while speed stays at
    // 0.05.
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercentData(Kill::Glock, Attr::WeaponDamage, false), 0.10f);
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercentData(Kill::Glock, Attr::WeaponDamage, true), 0.30f);
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercentData(Kill::Glock, Attr::MovingSpeed, false), 0.05f);
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercentData(Kill::Glock, Attr::MovingSpeed, true), 0.05f);
    Record(Kill::Glock, 0, 7);
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercentData(Kill::Glock, Attr::WeaponDamage, true), 0.30f)
        << "levels past the list add nothing";
    Record(Kill::Glock, 0, -1);
    // Even with the next step included, level -1 covers no step: -1 + 1 = 0.
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercentData(Kill::Glock, Attr::WeaponDamage, true), 0.0f);
}

TEST_F(WeaponUpgradeTest, ABattleKeepsThePercentsItFirstReadUntilTheCacheIsCleared) {
    WeaponUpgradeSingleData& data = Record(Kill::Glock, 0, 1);
    WeaponAttributeData attributes(config, weapons, player, upgrades);
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercent(Kill::Glock, Attr::WeaponDamage), 0.10f);
    // Changes the record in the map directly. The new sum would be 10 + 20 = 30 percent, but the
    // cached 0.10 is returned until ClearData.
    data.currentLevel = 3; // bought in the menu
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercent(Kill::Glock, Attr::WeaponDamage), 0.10f);
    attributes.ClearData();
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercent(Kill::Glock, Attr::WeaponDamage), 0.30f);
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercent(Kill::None, Attr::WeaponDamage), 0.0f);
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributePercent(Kill::AK47, Attr::WeaponDamage), 0.0f)
        << "no definition";
    // ClearData emptied the cache, so the one entry is the Glock read again after it.
    EXPECT_EQ(attributes.Cache().size(), 1u) << "None and undefined weapons are not cached";
}

TEST_F(WeaponUpgradeTest, ScreenValuesRoundHalvesToEvenAndShowTheNextLevel) {
    config.WeaponUpgrade.clear();
    AddRow(Kill::Glock, {1, 1, 1}, {25, 50, 10}, {Attr::WeaponDamage, Attr::WeaponDamage, Attr::AttackSpeed});
    Record(Kill::Glock, 0, 1);
    WeaponAttributeData attributes(config, weapons, player, upgrades);
    // Level 1 gives 10 * 1.25 = 12.5, which rounds to the even 12; level 2 gives 10 * 1.75 = 17.5,
    // which rounds to 18. Rounding halves up would show 13 instead of 12.
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributeValue(Kill::Glock, Attr::WeaponDamage, false), 12.0f);
    EXPECT_EQ(attributes.GetWeaponAttributeString(Kill::Glock, Attr::WeaponDamage, true), "12——18");
    EXPECT_EQ(attributes.GetWeaponAttributeString(Kill::Glock, Attr::WeaponDamage, false), "12");
    // No step raises CartridgeMax here, so asking for the next level still yields the plain text
    // without a second value.
    EXPECT_EQ(attributes.GetWeaponAttributeString(Kill::Glock, Attr::CartridgeMax, true), "30/90");
    EXPECT_EQ(attributes.GetWeaponAttributeString(Kill::Glock, Attr::MovingSpeed, false), "250cm/s");
    EXPECT_EQ(attributes.GetWeaponAttributeString(Kill::Glock, Attr::AttackSpeed, false), "4.0/s");
    // The difference of the rounded values, 18 - 12; the unrounded ones differ by 5.
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributeAddedValue(Kill::Glock, Attr::WeaponDamage), 6.0f);
    EXPECT_FLOAT_EQ(attributes.GetWeaponAttributeValue(Kill::Glock, Attr::MaxHealth, false), 0.0f)
        << "health needs a melee definition";
    EXPECT_EQ(attributes.GetWeaponAttributeString(Kill::Glock, Attr::None, true), "");
}

} // namespace
} // namespace game
