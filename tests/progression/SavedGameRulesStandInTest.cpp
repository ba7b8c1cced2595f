#include "progression/SavedGameRulesStandIn.h"

#include "data/save/LocalData.h"
#include "tests/data/save/LocalDataFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using SavedGameRulesStandInTest = testing_fixture::LocalDataTest;

TEST_F(SavedGameRulesStandInTest, TheWeaponCheckSavesBothWeaponDictionaries) {
    LocalData& saved = Start();
    store->Delete(LocalData::ZQ_ShotWeaponState);
    store->Delete(LocalData::ZQ_MeleeWeaponState);
    SavedGameRulesStandIn rules;
    rules.CheckWeaponState(saved);
    EXPECT_TRUE(Disk().Exists(LocalData::ZQ_ShotWeaponState));
    EXPECT_TRUE(Disk().Exists(LocalData::ZQ_MeleeWeaponState));
}

} // namespace
} // namespace game
