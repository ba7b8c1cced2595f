/*
 * Opens progression screens through the battle opener over a booted game and presses their buttons
 * by invoking onClick directly. A test calls the opener, looks the screen up in the scene by type,
 * then closes it or lets time run, and counts how often the callback given to the opener fires.
 * Captured log lines confirm which screens opened and closed. The saved game, the battle data and
 * the function state are global, so a test sets what it needs before the call that reads it.
 */
#include "tests/progression/screens/MenuFixture.h"

#include "battle/BattleData.h"
#include "data/global/GlobalData.h"
#include "data/records/FunctionState.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "progression/screens/FunctionUnlockUI.h"
#include "progression/screens/MilitaryRankProgressUI.h"
#include "progression/screens/StarRewardUI.h"
#include "progression/screens/TaskUI.h"
#include "progression/screens/TowerAwardUI.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/profile/PlayerInfoUI.h"
#include "ui/menu/upgrade/WeaponUpgradeProgressUI.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// The opener's progression operations open the real screens of a booted game at its menu.
class ProgressionScreensTest : public MenuTest {
protected:
    FPSUIControl& Opener() { return *FPSUIControl::Instance(); }
    // An empty reference means the scene holds no such component, so callers assert on the result
    // before they use it.
    template <class T> engine::Ref<T> Opened() { return engine::Object::FindObjectOfType<T>(); }
};

TEST_F(ProgressionScreensTest, TheTaskScreenOpensOnTheAskedListAndClosesOnce) {
    struct Row {
        int32_t taskTime;
        TaskTimeEnum shown;
    };
    // Task time 1 selects the weekly list and 2 the permanent one, while 7 ends up on the daily
    // list.
    for (const Row row :
         {Row{1, TaskTimeEnum::weekly}, Row{2, TaskTimeEnum::permanent}, Row{7, TaskTimeEnum::daily}}) {
        // The counter and the log start afresh for each row, so a close or a message from the
        // previous row cannot satisfy this one.
        int closed = 0;
        engine::LogCapture log;
        Opener().OpenTaskUI([&closed] { ++closed; }, row.taskTime, GoodsType{});
        engine::Ref<TaskUI> screen = Opened<TaskUI>();
        ASSERT_TRUE(screen) << row.taskTime;
        EXPECT_TRUE(log.Contains("screen opened: TaskUI"));
        EXPECT_EQ(screen->currentSelect, row.shown) << row.taskTime;
        screen->closeBtn->onClick.Invoke();
        EXPECT_EQ(closed, 1) << row.taskTime;
        EXPECT_TRUE(log.Contains("screen closed: TaskUI"));
    }
}

TEST_F(ProgressionScreensTest, TheStarTrackAndTheFloorRewardsOpenTheirScreens) {
    engine::LogCapture log;
    int closed = 0;
    Opener().OpenStarReward([&closed] { ++closed; }, false);
    ASSERT_TRUE(Opened<StarRewardUI>());
    Opened<StarRewardUI>()->closeBtn->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    Opener().ShowTowerRewardUI();
    ASSERT_TRUE(Opened<TowerAwardUI>());
    EXPECT_TRUE(log.Contains("screen opened: StarRewardUI"));
    EXPECT_TRUE(log.Contains("screen opened: TowerAwardUI"));
}

TEST_F(ProgressionScreensTest, TheRankPopUpHandsOnToTheWeaponExperiencePopUpAfterItsBar) {
    // The 12 saved kills already include the 4 of this battle, so the bar starts at 12 - 4 = 8 of
    // 10. The total passes 10, so the rank rises and the profile follows later.
    GlobalData::localData->AddKillCount(12);
    BattleData::BattleEndTask.ResetData();
    for (int i = 0; i < 4; ++i) {
        BattleData::BattleEndTask.AddKillInfo(false, KillWeaponType{});
    }
    engine::LogCapture log;
    int closed = 0;
    Opener().ShowMilitaryRankProgressUI([&closed] { ++closed; });
    engine::Ref<MilitaryRankProgressUI> popup = Opened<MilitaryRankProgressUI>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->addedCount, 4);
    EXPECT_EQ(popup->progressText->text(), "8/10") << "from the kills before the battle";
    // The bar needs game time to fill, so frames run until the next pop-up logs its opening, for 8
    // seconds at most.
    ASSERT_TRUE(RunUntil([&log] { return log.Contains("screen opened: WeaponUpgradeProgressUI"); }, 8.0));
    EXPECT_TRUE(log.Contains("screen closed: MilitaryRankProgressUI"));
    // One callback is handed from the rank pop-up to the experience pop-up and on to the profile.
    // It must stay uncalled until the last of them closes.
    EXPECT_EQ(closed, 0) << "the weapon experience pop-up holds the callback";
    engine::Ref<WeaponUpgradeProgressUI> experience = Opened<WeaponUpgradeProgressUI>();
    ASSERT_TRUE(experience && experience->close);
    experience->close->onClick.Invoke(); // on through the profile when the rank rose
    engine::Ref<PlayerInfoUI> profile = Opened<PlayerInfoUI>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->CurrentTab(), PlayerInfoTabEnum::LevelTab);
    EXPECT_EQ(closed, 0) << "the profile holds the callback";
    profile->closeBtn->onClick.Invoke();
    EXPECT_EQ(closed, 1);
}

TEST_F(ProgressionScreensTest, TheFlyInSavesItsFlagFirstAndFliesToTheTargetWidget) {
    GlobalData::localData->SaveLevel(2);
    auto target = engine::GameObject::Create("Target");
    engine::Ref<engine::RectTransform> place = target->AddComponent<engine::RectTransform>();
    place->SetPosition({1000.0f, 600.0f, 0.0f}); // screen pixels of an overlay widget
    int done = 0;
    Opener().ShowUnlockFunctionAni(FunctionType::WeaponFun, place, [&done] { ++done; });
    // Checked before a single frame is run, which shows that the flag is saved inside the call and
    // not at the end of the flight.
    EXPECT_FALSE(FunctionState::IsNewlyOpened(FunctionType::WeaponFun)) << "marked before it flies";
    engine::Ref<FunctionUnlockUI> screen = Opened<FunctionUnlockUI>();
    ASSERT_TRUE(screen);
    RunSeconds(2.5);
    // Only the direction of travel is checked here, not the end point; arrival is covered by the
    // callback below.
    const engine::Vector2 moved = screen->rootAni->anchoredPosition();
    EXPECT_GT(moved.x, 0.0f) << "toward the right";
    EXPECT_GT(moved.y, 0.0f) << "and up";
    ASSERT_TRUE(RunUntil([&done] { return done == 1; }, 10.0));
}

} // namespace
} // namespace game::testing_boot
