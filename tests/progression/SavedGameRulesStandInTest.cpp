/*
 * Tests two rules for weapon state: the weapon check writes both weapon dictionaries to the store,
 * and kills are counted on upgrade records that follow the upgrade table.
 */
#include "progression/SavedGameRulesStandIn.h"

#include "data/assets/WeaponInfo.h"
#include "data/save/LocalData.h"
#include "tests/data/save/LocalDataFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using SavedGameRulesStandInTest = testing_fixture::LocalDataTest;

TEST_F(SavedGameRulesStandInTest, TheWeaponCheckSavesBothWeaponDictionaries) {
    LocalData& saved = Start();
    // Start() may have written both keys already, so they are deleted here to show that the check
    // itself writes them.
    store->Delete(LocalData::ZQ_ShotWeaponState);
    store->Delete(LocalData::ZQ_MeleeWeaponState);
    WeaponInfo weapons;
    SavedGameRulesStandIn rules(config, weapons);
    rules.CheckWeaponState(saved);
    EXPECT_TRUE(Disk().Exists(LocalData::ZQ_ShotWeaponState));
    EXPECT_TRUE(Disk().Exists(LocalData::ZQ_MeleeWeaponState));
}

TEST_F(SavedGameRulesStandInTest, UpgradeRecordsFollowTheWeaponUpgradeTable) {
    WeaponUpgradeDefine& row = config.WeaponUpgrade.emplace_back();
    row.Type = KillWeaponType::MP5;
    const int32_t experience[] = {10};
    row.Experience = config.Storage().KeepList(std::span<const int32_t>(experience));
    WeaponInfo weapons;
    SavedGameRulesStandIn rules(config, weapons);
    WeaponUpgradeState state;
    // The state starts empty and its MP5 record follows from the table row above. If no record
    // were made, at() below would throw and fail the test.
    rules.InitWeaponUpgradeState(state);
    rules.AddWeaponUpgradeKillCount(state, KillWeaponType::MP5, 3);
    EXPECT_EQ(state.weaponUpgradeDatas.at(KillWeaponType::MP5).totalKillCount, 3);
}

} // namespace
} // namespace game
