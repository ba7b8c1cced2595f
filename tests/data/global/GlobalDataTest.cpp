/*
 * Checks that the weapon lookups for all three weapon kinds answer null while the shared asset set
 * is absent or empty.
 */
#include "data/global/GlobalData.h"

#include "data/assets/DataAssetLoading.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GlobalDataTest, WeaponRowsAreNullBeforeTheWeaponDataIsLoaded) {
    // The set is static and outlives the test, so it is put back afterwards for whatever runs
    // next.
    const std::shared_ptr<DataAssetSet> kept = GlobalData::assets;
    for (bool setWithoutWeapons : {false, true}) {
        GlobalData::assets = setWithoutWeapons ? std::make_shared<DataAssetSet>() : nullptr;
        EXPECT_EQ(GlobalData::GetWeaponCfg(FPSShooterWeaponType::MP5), nullptr) << setWithoutWeapons;
        EXPECT_EQ(GlobalData::GetWeaponCfg(FPSMeleeWeaponType::Dagger), nullptr) << setWithoutWeapons;
        EXPECT_EQ(GlobalData::GetWeaponCfg(FPSThrowWeaponType::M67), nullptr) << setWithoutWeapons;
    }
    GlobalData::assets = kept;
}

} // namespace
} // namespace game
