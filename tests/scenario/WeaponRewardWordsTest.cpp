// The weapon-energy pop-up on the shipped tables and words: the unlock button shows how much
// energy the gun has of what it costs.

#include "tests/flow/boot/BootFixture.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/WeaponRewardUI.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

class WeaponRewardWordsTest : public BootTest {};

TEST_F(WeaponRewardWordsTest, TheUnlockButtonShowsTheEnergyOfTheCost) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    const auto& guns = GlobalData::tableData->Weapons;
    const auto gun = std::find_if(guns.begin(), guns.end(), [](const WeaponsDefine& row) {
        return row.UnlockEnergyCost > 1 && GlobalData::localData->shotWeaponState[row.Type].energy == 0;
    });
    ASSERT_NE(gun, guns.end()) << "a gun unlocked by energy and not started";
    GlobalData::localData->shotWeaponState[gun->Type].energy = 1;
    FPSUIControl::Instance()->OpenWeaponRewardUI([](bool) {}, gun->Type);
    const auto popups = engine::Object::FindObjectsOfType<WeaponRewardUI>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front()->buttonTxt->text(), "Claim 1 / " + std::to_string(gun->UnlockEnergyCost));
}

} // namespace
} // namespace game::testing_boot
