/*
 * Shows the popup that follows a battle and checks how its weapon rows run from the kills before
 * the battle to the kills after it. The tests write the kill total into the save and the battle's
 * own kills into BattleData, then show the popup, which works out its start from both. They let
 * the bar run out, skip it, or close the popup. Closing either calls the given callback or passes
 * it on to the profile screen.
 */
#include "ui/menu/upgrade/WeaponUpgradeProgressUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "battle/BattleData.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/FPSUIControl.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing_boot {
namespace {

// A booted game at its menu; a new save holds the MP5 in the main slot, whose first level takes
// 10 kills.
class WeaponUpgradeProgressUITest : public MenuTest {
protected:
    // BattleEndTask is static and outlives the fixture, so kills left in it would count towards
    // the next test's battle.
    void TearDown() override {
        BattleData::BattleEndTask = BattleEndTaskData{};
        MenuTest::TearDown();
    }
    // `kills` with the MP5 in the last battle, `total` kills with it in all.
    engine::Ref<WeaponUpgradeProgressUI> Open(int32_t kills, int32_t total, bool rankRose = false) {
        // The total includes the kills of the last battle, so the bar starts at their difference:
        // 12 in all with 3 new ones starts at 9. Both numbers must be in place before the popup is
        // shown.
        GlobalData::localData->weaponUpgradeState.weaponUpgradeDatas[KillWeaponType::MP5].totalKillCount =
            total;
        for (int32_t i = 0; i < kills; ++i) {
            BattleData::BattleEndTask.AddKillInfo(false, KillWeaponType::MP5);
        }
        FPSUIControl::Instance()->ShowWeaponUpgradeProgressUI(rankRose, [this] { ++closed; });
        engine::Ref<WeaponUpgradeProgressUI> found;
        for (const auto& popup : engine::Object::FindObjectsOfType<WeaponUpgradeProgressUI>()) {
            if (popup->isShown()) {
                found = popup;
            }
        }
        return found;
    }
    static WeaponUpgradeItem& Main(WeaponUpgradeProgressUI& popup) { return *popup.weaponUpgradeItems.at(0); }

    int closed = 0;
};

TEST_F(WeaponUpgradeProgressUITest, TheMainRowRunsFromBeforeToAfterTheBattleAndEveryRowEnds) {
    engine::Ref<WeaponUpgradeProgressUI> popup = Open(3, 12);
    ASSERT_TRUE(popup);
    WeaponUpgradeItem& main = Main(*popup);
    EXPECT_EQ(main.weaponLevel->text(), "Lv.0");
    EXPECT_EQ(main.progressText->text(), "9/10");
    EXPECT_TRUE(main.running());
    EXPECT_TRUE(popup->skipResponds());
    for (size_t i = 1; i < popup->weaponUpgradeItems.size(); ++i) {
        EXPECT_FALSE(popup->weaponUpgradeItems[i]->running()) << "row " << i << " made no kills";
    }
    ASSERT_TRUE(RunUntil([&main] { return !main.running(); }, 3.0));
    EXPECT_EQ(main.progressText->text(), "12/10") << "kills past the threshold not yet spent";
    // 12 of 10 would be 1.2 bar lengths, so the slider stops at full while the text keeps the real
    // count.
    EXPECT_FLOAT_EQ(main.slider->value(), 1.0f);
    EXPECT_TRUE(main.upgradeableGo->activeSelf());
    EXPECT_FALSE(popup->skipResponds()) << "every row has ended";
}

TEST_F(WeaponUpgradeProgressUITest, SkipPutsTheRunningBarAtItsEnd) {
    engine::Ref<WeaponUpgradeProgressUI> popup = Open(4, 8);
    ASSERT_TRUE(popup);
    WeaponUpgradeItem& main = Main(*popup);
    EXPECT_EQ(main.progressText->text(), "4/10");
    // The bar starts at 8 - 4 = 4 kills and skipping puts it at 8 of 10, or 0.8. That is short of
    // the threshold, so the upgrade mark stays off.
    popup->hideAni->onClick.Invoke();
    EXPECT_FALSE(main.running());
    EXPECT_EQ(main.progressText->text(), "8/10");
    EXPECT_FLOAT_EQ(main.slider->value(), 0.8f);
    EXPECT_FALSE(main.upgradeableGo->activeSelf());
    // The condition is never true, so this simply runs frames for half a second. A routine still
    // moving the bar would change the text in that time.
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(main.progressText->text(), "8/10") << "the bar stays at its end";
    EXPECT_TRUE(popup->close->gameObject()->activeSelf());
}

TEST_F(WeaponUpgradeProgressUITest, CloseAnswersOrGoesOnToTheRankTabWhenTheRankRose) {
    engine::Ref<WeaponUpgradeProgressUI> popup = Open(0, 0);
    ASSERT_TRUE(popup);
    popup->close->onClick.Invoke();
    // A second press on the closed popup must not call the callback again.
    popup->close->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    closed = 0;
    // The log is emptied so that a PlayerInfoUI entry can come only from the steps below.
    screens.Clear();
    popup = Open(0, 0, true);
    ASSERT_TRUE(popup);
    popup->close->onClick.Invoke();
    EXPECT_EQ(closed, 0) << "the profile inherits the callback";
    EXPECT_NE(std::find(screens.opened.begin(), screens.opened.end(), "PlayerInfoUI"), screens.opened.end());
}

TEST_F(WeaponUpgradeProgressUITest, AWeaponWithoutUpgradeLevelsShowsNoLevelAndEndsAtOnce) {
    // Open is not used in this test, because its lookup with [] would create the MP5 entry again,
    // and the weapon must have none here.
    GlobalData::localData->weaponUpgradeState.weaponUpgradeDatas.erase(KillWeaponType::MP5);
    BattleData::BattleEndTask.AddKillInfo(false, KillWeaponType::MP5);
    FPSUIControl::Instance()->ShowWeaponUpgradeProgressUI(false, nullptr);
    engine::Ref<WeaponUpgradeProgressUI> popup;
    for (const auto& found : engine::Object::FindObjectsOfType<WeaponUpgradeProgressUI>()) {
        popup = found->isShown() ? found : popup;
    }
    ASSERT_TRUE(popup);
    WeaponUpgradeItem& main = Main(*popup);
    EXPECT_EQ(main.weaponName->text(), "MP5");
    EXPECT_FALSE(main.running());
    EXPECT_FALSE(main.weaponLevel->gameObject()->activeSelf());
    EXPECT_FALSE(main.slider->gameObject()->activeSelf());
    EXPECT_FALSE(main.fullLevelGo->activeSelf());
    EXPECT_FALSE(popup->skipResponds()) << "all four rows have ended";
}

} // namespace
} // namespace game::testing_boot
