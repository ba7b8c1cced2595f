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
#include "tests/platform/frontend/GameWindowFixture.h"
#include "tests/support/ScratchFolder.h"
#include "ui/battle/popups/GlobalHandUI.h"
#include "ui/battle/prepare/BattleReadyUI.h"
#include "ui/battle/results/MultipleRewardUI.h"
#include "ui/menu/signin/SignInUI.h"

#include <cstdlib>

namespace engine::testing_window {
namespace {

// The progression screens drawn in a window over the booted game's menu. With FPS_SHOT_DIR set
// each shot is also written there as a PNG picture, to be looked at.
class ProgressionScreensTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        driver->RunUntil([] { return game::Global::InitComplete; }, 60 * 5);
        game::GlobalData::localData->isFirstEnter = false;
        driver->RunUntil(
            [] {
                return game::FPSGameControl::Instance && game::FPSGameControl::Instance->sceneUI->isShown();
            },
            60 * 20);
        // The first showing's pop-ups (the sign-in, then the level guide) go first.
        for (int frame = 0; frame < 60 * 5; ++frame) {
            driver->RunUntil([] { return false; }, 1);
            for (const auto& signIn : Object::FindObjectsOfType<game::SignInUI>()) {
                if (signIn->gameObject()->activeInHierarchy()) {
                    signIn->CloseUI();
                }
            }
            for (const auto& hand : Object::FindObjectsOfType<game::GlobalHandUI>()) {
                if (hand->isOpen()) {
                    hand->OnGuideBack();
                }
            }
        }
    }
    static void Keep(const PngImage& shot, const char* name) {
        if (const char* folder = std::getenv("FPS_SHOT_DIR")) {
            shot.Write(std::filesystem::path(folder) / name);
        }
    }
    // Pixels brighter than `level` on every channel in the area (x, y from the top left).
    static int Bright(const PngImage& image, int x, int y, int w, int h, int level) {
        int count = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint8_t* p = image.At(i, j);
                count += p[0] > level && p[1] > level && p[2] > level ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(ProgressionScreensTest, TheTaskScreenDrawsItsPanelTabsRowsAndClaimButton) {
    game::TaskState& tasks = game::GlobalData::localData->taskState;
    tasks.dailyTaskState = {game::TaskStateData(1), game::TaskStateData(4)};
    tasks.dailyTaskState[1].currentProgress = 5;
    tasks.dailyTaskState[1].taskCompleteState = true;
    ASSERT_TRUE(game::TaskUI::Open(game::TaskTimeEnum::daily, nullptr));
    const PngImage shot = Frames(3);
    Keep(shot, "task_screen.png");
    // The claim button of the first row (the task waiting): gold at (1035, 265) from the top left.
    const uint8_t gold[3] = {242, 184, 46};
    EXPECT_GT(PictureCheck::CountNear(shot, 985, 245, 100, 40, gold, 24), 2500);
    // Its description and the title are drawn in light text on the dark panel.
    EXPECT_GT(Bright(shot, 160, 235, 520, 30, 200), 150) << "the first row's description";
    EXPECT_GT(Bright(shot, 240, 50, 280, 40, 150), 150) << "the title (under the guide's dimmer)";
    EXPECT_GT(Bright(shot, 290, 130, 200, 40, 200), 80) << "the daily tab's label";
}

TEST_F(ProgressionScreensTest, TheStarTrackDrawsItsSlotsWithTheOpenOnesLive) {
    game::LocalData& saved = *game::GlobalData::localData;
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
    EXPECT_LT(PictureCheck::CountNear(shot, 412, 515, 80, 40, gold, 24), 100);
    EXPECT_GT(Bright(shot, 240, 50, 280, 40, 150), 150) << "the title (under the guide's dimmer)";
    EXPECT_GT(Bright(shot, 150, 320, 100, 40, 200), 60) << "the first slot's number";
}

TEST_F(ProgressionScreensTest, TheUnlockFlyInNamesTheFunctionInTheMiddleOfTheScreen) {
    ASSERT_TRUE(game::FunctionUnlockUI::Play(game::FunctionType::WeaponFun, {300.0f, -200.0f}, nullptr));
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
    EXPECT_LT(PictureCheck::CountNear(shot, 935, 255, 120, 40, gold, 24), 100);
    EXPECT_GT(Bright(shot, 240, 50, 280, 40, 150), 150) << "the title (under the guide's dimmer)";
    EXPECT_GT(Bright(shot, 100, 160, 120, 30, 200), 60) << "the first row's rank";
}

TEST_F(ProgressionScreensTest, TheFloorRewardListDrawsEachFloorWithItsRewards) {
    game::GlobalData::localData->currFloor = 3;
    ASSERT_TRUE(game::TowerAwardUI::Open(nullptr));
    const PngImage shot = Frames(3);
    Keep(shot, "tower_reward_screen.png");
    EXPECT_GT(Bright(shot, 240, 50, 280, 40, 150), 150) << "the title (under the guide's dimmer)";
    EXPECT_GT(Bright(shot, 120, 460, 160, 30, 200), 60) << "floor 4's name";
    EXPECT_LT(Bright(shot, 120, 160, 160, 30, 200), 10) << "floor 1, cleared, under its mask";
    // Floor 4's gold count, gold on its row, under its first reward icon.
    const uint8_t gold[3] = {255, 204, 51};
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
    EXPECT_GT(Bright(shot, 240, 50, 280, 40, 150), 150) << "the title (under the guide's dimmer)";
    EXPECT_GT(Bright(shot, 165, 178, 120, 26, 150), 60) << "the first talent's name";
    const uint8_t green[3] = {89, 204, 89};
    EXPECT_GT(PictureCheck::CountNear(shot, 730, 605, 200, 50, green, 24), 5000) << "the play button";
}

} // namespace
} // namespace engine::testing_window
