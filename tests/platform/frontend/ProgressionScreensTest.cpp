/*
 * Opens one progression, battle or store screen per test over the booted menu and checks its
 * picture. The pattern is the same throughout: set the saved data the screen needs, open it, run
 * some frames, keep the shot, then count pixels in fixed areas, bright ones for text and ones near
 * a given colour for buttons and badges. The data has to be set before the screen opens. Minimum
 * counts stay well below the full area, since letters have gaps and buttons carry labels.
 */
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "flow/boot/GameLauncher.h"
#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Clock.h"
#include "progression/screens/FunctionUnlockUI.h"
#include "progression/screens/MilitaryRankRewardUI.h"
#include "progression/screens/StarRewardUI.h"
#include "progression/screens/TaskUI.h"
#include "progression/screens/TowerAwardUI.h"
#include "tests/platform/frontend/MenuWindowFixture.h"
#include "tests/support/ScratchFolder.h"
#include "ui/battle/pick/MatchSelectMapUI.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/GlobalHandUI.h"
#include "ui/battle/prepare/BattleReadyUI.h"
#include "ui/battle/results/MultipleRewardUI.h"
#include "ui/menu/signin/SignInUI.h"
#include "ui/menu/store/StoreUI.h"

#include <cstdlib>

namespace engine::testing_window {
namespace {

// The progression screens drawn in a window over the booted game's menu.
class ProgressionScreensTest : public MenuWindowTest {};

TEST_F(ProgressionScreensTest, TheTaskScreenDrawsItsPanelTabsRowsAndClaimButton) {
    game::TaskState& tasks = game::GlobalData::localData->taskState;
    // Two daily tasks, of which only the second is finished. The claim button is nevertheless
    // looked for in the first row, so the check also depends on the finished task being moved to
    // the top.
    tasks.dailyTaskState = {game::TaskStateData(1), game::TaskStateData(4)};
    tasks.dailyTaskState[1].currentProgress = 5;
    tasks.dailyTaskState[1].taskCompleteState = true;
    // Asserted because nothing after it means anything if the screen stays shut: the counts would
    // then be taken from the menu behind it.
    ASSERT_TRUE(game::TaskUI::Open(game::TaskTimeEnum::daily, nullptr));
    const PngImage shot = Frames(3);
    Keep(shot, "task_screen.png");
    // The claim button of the first row (the task waiting): gold at (1035, 265) from the top left.
    const uint8_t gold[3] = {242, 184, 46};
    // The area holds 100 x 40 = 4000 pixels, so about two thirds of it has to be the button's
    // gold, which leaves room for its label.
    EXPECT_GT(PictureCheck::CountNear(shot, 985, 245, 100, 40, gold, 24), 2500);
    // Its description and the title are drawn in light text on the dark panel.
    EXPECT_GT(Bright(shot, 160, 235, 520, 30, 200), 150) << "the first row's description";
    EXPECT_GT(Bright(shot, 340, 50, 600, 40, 200), 150) << "the title";
    EXPECT_GT(Bright(shot, 290, 130, 200, 40, 200), 80) << "the daily tab's label";
}

TEST_F(ProgressionScreensTest, TheStarTrackDrawsItsSlotsWithTheOpenOnesLive) {
    game::LocalData& saved = *game::GlobalData::localData;
    // Three stars on each of levels 1 to 4 make twelve, which the checks below expect to open the
    // first slot and leave the third shut.
    for (int32_t level = 1; level <= 4; ++level) {
        saved.SaveLevelStarState(level, 3, false);
    }
    saved.SaveNewStarRewardCurrentStar();
    ASSERT_TRUE(game::StarRewardUI::Open(nullptr));
    const PngImage shot = Frames(3);
    Keep(shot, "star_reward_screen.png");
    // The first slot's free reward, open and gold, at (202, 535) from the top left; the third
    // slot's, still shut and grey, at (452, 535).
    const uint8_t gold[3] = {242, 184, 46};
    EXPECT_GT(PictureCheck::CountNear(shot, 162, 515, 80, 40, gold, 24), 2000);
    // The same size of area as for the first slot, but with nearly no gold allowed. The pair shows
    // that the colour marks an open slot and is not simply part of the panel.
    EXPECT_LT(PictureCheck::CountNear(shot, 412, 515, 80, 40, gold, 24), 100);
    EXPECT_GT(Bright(shot, 340, 50, 600, 40, 200), 150) << "the title";
    EXPECT_GT(Bright(shot, 150, 320, 100, 40, 200), 60) << "the first slot's number";
}

TEST_F(ProgressionScreensTest, TheUnlockFlyInNamesTheFunctionInTheMiddleOfTheScreen) {
    ASSERT_TRUE(game::FunctionUnlockUI::Play(game::FunctionType::WeaponFun, {300.0f, -200.0f}, nullptr));
    // The fly-in moves, so it gets 20 frames instead of the usual three before the shot. Both text
    // areas are centred on x 640, the middle of the window.
    const PngImage shot = Frames(20);
    Keep(shot, "unlock_fly_in.png");
    EXPECT_GT(Bright(shot, 400, 300, 480, 40, 200), 150) << "the title";
    EXPECT_GT(Bright(shot, 400, 368, 480, 40, 200), 100) << "the function's name";
}

TEST_F(ProgressionScreensTest, TheRankRewardListDrawsItsRowsWithTheClaimableOneLive) {
    game::GlobalData::localData->AddKillCount(10);
    ASSERT_TRUE(game::MilitaryRankRewardUI::Open(nullptr));
    const PngImage shot = Frames(3);
    Keep(shot, "rank_reward_screen.png");
    // Rank 2's claim button, gold, at (995, 175) from the top left; rank 3's place shows "Locked".
    const uint8_t gold[3] = {255, 204, 51};
    EXPECT_GT(PictureCheck::CountNear(shot, 935, 155, 120, 40, gold, 24), 3000);
    // One row further down, 100 pixels below rank 2's button, the same area must have almost no
    // gold, so a list that showed every rank as claimable would fail.
    EXPECT_LT(PictureCheck::CountNear(shot, 935, 255, 120, 40, gold, 24), 100);
    EXPECT_GT(Bright(shot, 340, 50, 600, 40, 200), 150) << "the title";
    EXPECT_GT(Bright(shot, 100, 160, 120, 30, 200), 60) << "the first row's rank";
}

TEST_F(ProgressionScreensTest, TheFloorRewardListDrawsEachFloorWithItsRewards) {
    // With the current floor at 3, the list must show floor 4's name brightly and floor 1 as
    // already cleared.
    game::GlobalData::localData->currFloor = 3;
    ASSERT_TRUE(game::TowerAwardUI::Open(nullptr));
    const PngImage shot = Frames(3);
    Keep(shot, "tower_reward_screen.png");
    EXPECT_GT(Bright(shot, 340, 50, 600, 40, 200), 150) << "the title";
    EXPECT_GT(Bright(shot, 120, 460, 160, 30, 200), 60) << "floor 4's name";
    // Bright counts a pixel only if all three channels exceed 200, so a name dimmed by the mask
    // falls out of the count even though it is still drawn.
    EXPECT_LT(Bright(shot, 120, 160, 160, 30, 200), 10) << "floor 1, cleared, under its mask";
    // Floor 4's gold count, gold on its row, under its first reward icon.
    const uint8_t gold[3] = {255, 204, 51};
    // The count is made of thin digits, so few pixels are asked for and the colour tolerance is
    // wider, 40 instead of 24, to take in their softened edges.
    EXPECT_GT(PictureCheck::CountNear(shot, 320, 492, 100, 28, gold, 40), 40);
}

TEST_F(ProgressionScreensTest, TheMultiplierDrawsItsDialTitleAndButton) {
    ASSERT_TRUE(game::MultipleRewardUI::Open(nullptr));
    const PngImage shot = Frames(10);
    Keep(shot, "multiple_reward_screen.png");
    EXPECT_GT(Bright(shot, 400, 145, 480, 30, 200), 150) << "the title";
    const uint8_t green[3] = {89, 204, 89};
    EXPECT_GT(PictureCheck::CountNear(shot, 580, 520, 120, 60, green, 24), 2000)
        << "the advertisement button";
}

TEST_F(ProgressionScreensTest, TheBattleReadyScreenDrawsItsTalentsPropsAndPlayButton) {
    ASSERT_TRUE(game::BattleReadyUI::Open(game::LevelType::Mission, nullptr));
    const PngImage shot = Frames(3);
    Keep(shot, "battle_ready_screen.png");
    // The brightness limit is 150 here rather than 200, because the dimmer darkens the text along
    // with everything else beneath it.
    EXPECT_GT(Bright(shot, 240, 50, 280, 40, 150), 150) << "the title (under the guide's dimmer)";
    EXPECT_GT(Bright(shot, 165, 178, 120, 26, 150), 60) << "the first talent's name";
    const uint8_t green[3] = {89, 204, 89};
    // This is the same green as the multiplier's button, so the play button has to show at full
    // strength while the title is dimmed.
    EXPECT_GT(PictureCheck::CountNear(shot, 730, 605, 200, 50, green, 24), 5000) << "the play button";
}

TEST_F(ProgressionScreensTest, TheMapPickerDrawsItsTitleMapsAndStartButton) {
    ASSERT_TRUE(game::MatchSelectMapUI::Open(nullptr, nullptr));
    const PngImage shot = Frames(3);
    Keep(shot, "map_picker_screen.png");
    EXPECT_GT(Bright(shot, 440, 78, 400, 36, 200), 100) << "the title";
    EXPECT_GT(Bright(shot, 560, 267, 160, 24, 200), 40) << "the second entry's name";
    // The map pictures have no single colour to look for, so this check takes in the whole shot
    // instead of one area.
    EXPECT_GT(PictureCheck::Differing(shot, 60), 20000) << "the map pictures";
    EXPECT_GT(Bright(shot, 580, 616, 120, 28, 200), 60) << "the start button's word";
}

TEST_F(ProgressionScreensTest, TheStoreDrawsItsTabsCountdownAndTheDailyRewardRows) {
    // The tab is passed as a plain number, and a scoped enum does not convert to one by itself,
    // hence the cast. No result is checked here, so the pixel counts alone show that the store
    // opened.
    game::FPSUIControl::Instance()->ShowStoreUI(nullptr, static_cast<int32_t>(game::StoreTapType::RewardAd));
    const PngImage shot = Frames(3);
    Keep(shot, "store_screen.png");
    // From the top left: the free gold row's green badge under the first cell, the next row's
    // advertisement badge in blue, and the selected tab's gold bar.
    const uint8_t green[3] = {115, 204, 64};
    const uint8_t blue[3] = {51, 115, 242};
    const uint8_t gold[3] = {255, 199, 51};
    // Green and blue tell a free row from an advertisement row, so a tolerance of only 12 is used
    // to keep the badges apart from similar colours.
    EXPECT_GT(PictureCheck::CountNear(shot, 70, 462, 250, 36, green, 12), 5000) << "the free row";
    EXPECT_GT(PictureCheck::CountNear(shot, 420, 462, 190, 36, blue, 12), 3000) << "an advertisement row";
    // The bar is just 6 pixels high, 240 x 6 = 1440 in all, so a shift of two or three rows is
    // enough to fail this.
    EXPECT_GT(PictureCheck::CountNear(shot, 60, 202, 240, 6, gold, 12), 1000) << "the selected tab";
    EXPECT_GT(Bright(shot, 40, 50, 120, 40, 200), 150) << "the title";
    EXPECT_GT(Bright(shot, 380, 150, 160, 35, 200), 100) << "the gold guns tab's label";
    EXPECT_GT(Bright(shot, 950, 155, 300, 30, 200), 150) << "the countdown";
}

} // namespace
} // namespace engine::testing_window
