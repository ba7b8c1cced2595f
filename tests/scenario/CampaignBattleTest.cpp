// A campaign battle played headless from the first launch: the real battle controller, level
// runtime and campaign rules, with the stand-in player and bodies, to a win and to a loss,
// then back to the menu.

#include "tests/flow/boot/BootFixture.h"
#include "tests/support/PlayerShots.h"
#include "tests/support/ResultScreens.h"

#include "actors/SpawnedBody.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "data/config/GameConstDefine.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/save/SaveStore.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

using testing_support::ResultScreens;

class CampaignBattleTest : public BootTest {
protected:
    void TapResultButton() {
        input = ResultScreens::TapScript(ResultScreens::FirstButton());
        engine::Input::SetSource(input);
    }
    static int Count(const engine::LogCapture& log, std::string_view text) {
        return static_cast<int>(
            std::count_if(log.Lines().begin(), log.Lines().end(),
                          [text](const auto& line) { return line.message.find(text) != std::string::npos; }));
    }
};

TEST_F(CampaignBattleTest, ThePlayersRigStepsAndJumpsWithItsAuthoredClips) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 10.0));
    const FPSController& mover = *FPSPlayerControl::Instance()->playerMgr;
    ASSERT_EQ(mover.stepClips.size(), 2u);
    EXPECT_EQ(mover.stepClips[0]->name(), "Step");
    EXPECT_EQ(mover.stepClips[1]->name(), "Step2");
    ASSERT_TRUE(mover.jumpClip);
    EXPECT_EQ(mover.jumpClip->name(), "Jump");
}

TEST_F(CampaignBattleTest, AWonLevelIsSettledWithItsStarsAndGoldAndTheMenuFollowsTheWayHome) {
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 10.0));
    ASSERT_TRUE(RunUntil(
        [this] {
            testing_support::ShootEveryEnemy();
            return !BattleData::Mode.BattleIsActive();
        },
        30.0));
    EXPECT_EQ(BattleData::Mode.state, GameOverState::VBWin);
    ASSERT_TRUE(RunUntil([] { return ResultScreens::FirstButton() != nullptr; }, 10.0))
        << "the result's buttons";
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_CurrentLevel, -1), 2);
    // Five head shots score 100: the first level's best, above its three star targets (70, 80, 90).
    const BattleResUI& screen = *engine::Object::FindObjectsOfType<BattleResUI>().front();
    EXPECT_TRUE(screen.startLeft->enabled());
    EXPECT_TRUE(screen.startCenter->enabled());
    EXPECT_TRUE(screen.startRight->enabled());
    // Five kills, all head shots, and the three stars and the crown (won inside the clock) for the
    // first time.
    const GameConstDefine& pay = *GlobalData::constData;
    const int32_t gold = 5 * pay.KillReward + 5 * pay.HeadshotReward + pay.Star1Rewrad + pay.Star2Rewrad +
                         pay.Star3Rewrad + pay.CrownReward;
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), gold);
    EXPECT_EQ(screen.goldText->text(), "+" + std::to_string(gold));
    EXPECT_EQ(GlobalData::localData->levelStarState[1].starCount, 3);

    TapResultButton();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 5.0)) << "a won campaign result goes home";
    Relaunch(); // what the next start reads
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    EXPECT_EQ(GlobalData::localData->currLevel, 2);
    EXPECT_EQ(GlobalData::localData->levelStarState[1].starCount, 3);
    EXPECT_EQ(GlobalData::localData->playerGold, gold);
    const std::string settled = "settlement: stars 3 gold " + std::to_string(gold) + " kills 5";
    EXPECT_EQ(Count(log, "settlement: "), 1);
    for (const char* line : {"spawn: Bot T", "kill: ", "killed Bot with", "head shot", "battle end: VBWin",
                             settled.c_str(), "screen opened: BattleResUI"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(CampaignBattleTest, APlayerWhoDoesNothingLosesByTheRulesAndNothingIsSaved) {
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    ASSERT_TRUE(RunUntil([] { return ResultScreens::FirstButton() != nullptr; }, 90.0))
        << "killed, the continue runs out, the result shows its buttons";
    TapResultButton();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 5.0));
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_CurrentLevel, -1), 1);
    EXPECT_EQ(GlobalData::localData->levelStarState[1].starCount, 0);
    EXPECT_EQ(GlobalData::localData->playerGold, 0);
    for (const char* line :
         {"spawn: Bot T", "killed Player with", "player died", "screen opened: RewardAdConfirmUI",
          "battle end: TERWin", "settlement: stars 0 gold 0 kills 0"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

// The first level's start area lies behind a low wall; wherever in it the player stands, the
// soldiers' patrol ring and the sniper's post see him.
class IdleCampaignBattleTest : public CampaignBattleTest, public ::testing::WithParamInterface<int32_t> {};

INSTANTIATE_TEST_SUITE_P(Seeds, IdleCampaignBattleTest, ::testing::Range(1, 11));

TEST_P(IdleCampaignBattleTest, TheSoldiersFindAndKillAPlayerWhoDoesNothing) {
    engine::LogCapture log;
    seed = GetParam();
    Launch();
    ASSERT_TRUE(RunUntil([&log] { return log.Contains("battle end: "); }, 120.0))
        << "nobody found the player";
    EXPECT_TRUE(log.Contains("player died"));
    EXPECT_TRUE(log.Contains("battle end: TERWin"));
}

} // namespace
} // namespace game::testing_boot
