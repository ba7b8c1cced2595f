// The screens a battle starts and ends with, played headless from a later launch: a tower
// floor's buff choice and result, an arena team fight from match-making to its result (the
// campaign result is played in CampaignBattleTest). Every button is reached by a scripted tap at its centre.

#include "tests/support/ResultScreens.h"
#include "tests/flow/boot/BootFixture.h"

#include "actors/SpawnedBody.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/config/Config.h"
#include "data/config/TowerRewardDefine.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "flow/control/FPSGameControl.h"
#include "platform/engine/system/Log.h"
#include "ui/battle/match/MatchUI.h"
#include "ui/battle/prepare/BattleBuffUI.h"
#include "ui/battle/results/ScreenSpawn.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

using testing_support::ResultScreens;

// The fixture's log capture spans the launches of a test, so the number of settlements can be
// checked at any point of the flow.
class ResultScreensTest : public BootTest {
protected:
    // Builds a script for where the button is now and makes it the input source in place of the
    // previous one. The 0.2 s of play lets the press arrive, so the caller can check its effect at
    // once. The button must be on screen and in its final place when this is called.
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        input = ResultScreens::TapScript(button);
        engine::Input::SetSource(input);
        RunSeconds(0.2);
    }
    // Counts the settlement lines since the log was last cleared. Tests use it to show that a
    // battle is settled exactly once.
    int Settlements() const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.message.find("settlement: ") != std::string::npos;
        }));
    }
    // A saved game from an earlier run (the first launch, left during its battle): later
    // launches reach the menu.
    void EarlierLaunch() {
        Launch();
        ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
        Stop();
        // Drops what the first run logged, so that Settlements() counts only the launch under
        // test.
        log.Clear();
    }
    engine::LogCapture log;
};

TEST_F(ResultScreensTest, TowerFloorOneOffersItsCardsAndAWonFloorPaysItsRewardsAndMovesOn) {
    EarlierLaunch();
    Launch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    ASSERT_TRUE(FPSGameControl::Instance->sceneUI->RequestStart(LevelType::Skyscraper, 1, FactionType::VB));
    ASSERT_TRUE(RunUntil([] { return !engine::Object::FindObjectsOfType<BattleBuffUI>().empty(); }, 10.0));
    // Gives the new screen half a second before its cards are read and tapped.
    RunSeconds(0.5);
    const engine::Ref<BattleBuffUI> choice = engine::Object::FindObjectsOfType<BattleBuffUI>().front();
    ASSERT_FALSE(choice->buffItemList.empty());
    const engine::Ref<BattleBuffUIItem> card = choice->buffItemList.front();
    // Kept as a plain number before the tap, so the later comparison does not depend on the card
    // still being there.
    const int32_t picked = card->buffData.ID;
    Tap(card->btnSelect);
    ASSERT_EQ(BattleData::Player.BuffState.GetPlayerBuffList().size(), 1u) << "the free pick";
    EXPECT_EQ(BattleData::Player.BuffState.GetPlayerBuffList().front().ID, picked);
    Tap(choice->startBtn);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<BattleBuffUI>().empty());

    // Read after the buff choice and before the win is reported, so the difference below is the
    // floor's reward alone.
    const int32_t gold = GlobalData::localData->playerGold;
    ReportToBattle(GameOverState::VBWin);
    ASSERT_TRUE(RunUntil([] { return ResultScreens::FirstButton() != nullptr; }, 10.0));
    const TowerRewardDefine& floor1 = *GlobalData::tableData->GetTowerRewardByID(1);
    EXPECT_EQ(GlobalData::localData->playerGold - gold, floor1.Round1Values[0]);
    // The fallback of -1 is no floor number, so a value that was never written cannot pass for the
    // expected one.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_CurrentFloor, -1), 2);
    const auto screens = engine::Object::FindObjectsOfType<SkyscraperResUI>();
    ASSERT_EQ(screens.size(), 1u);
    Tap(screens.front()->nextBtn);
    // The level is part of the condition so that the wait is for floor 2 and cannot end on the
    // battle of floor 1.
    ASSERT_TRUE(RunUntil([] { return BattleData::Mode.playLevel == 2 && BattleRunning(); }, 10.0));
    // Still one after the next floor has started: neither the result screen nor its button settled
    // floor 1 again.
    EXPECT_EQ(Settlements(), 1);
}

TEST_F(ResultScreensTest, AnArenaTeamFightFromMatchMakingPaysItsCoinsOnceAtItsResult) {
    EarlierLaunch();
    Launch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    FPSGameControl::Instance->sceneUI->SetActive(false); // the menu leaves for match-making
    const SceneType map = GlobalData::assets->levelPvpData->GetMaps(LevelType::PVPTeam).front().sceneType;
    const engine::Ref<MatchUI> match = SpawnScreen<MatchUI>(MatchUI::TemplatePath);
    ASSERT_TRUE(match);
    // The match screen hands back only a level and a side; the callback adds the mode and passes
    // both on to the same start request the tower test uses.
    match->InitData(PVPMatchMode::FiveVFive, map, LevelType::PVPTeam, [](int32_t level, FactionType side) {
        FPSGameControl::Instance->sceneUI->RequestStart(LevelType::PVPTeam, level, side);
    });
    RunSeconds(1.0); // the opening clip
    // The red button stands for faction T, which the check on playFaction confirms and which makes
    // the VBWin below a defeat.
    Tap(match->redStartButton);
    EXPECT_TRUE(match->isMatching);
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 20.0));
    EXPECT_EQ(BattleData::Mode.playFaction, FactionType::T) << "the side picked";
    RunSeconds(2.0);

    const int32_t gold = GlobalData::localData->playerGold;
    ReportToBattle(GameOverState::VBWin); // the player's side lost
    MatchKDData player;
    player.killCount = BattleData::Settlement.PvpPlayerKillCount;
    player.deathCount = BattleData::Settlement.PlayerDeathCount;
    // The expected pay is worked out from the battle's own kill and death counts, since these
    // differ with how the fight went. The false marks the match as lost.
    const int32_t coins = MatchData::GetRewardCoin(player, false);
    ASSERT_TRUE(RunUntil([] { return ResultScreens::FirstButton() != nullptr; }, 10.0));
    EXPECT_EQ(Settlements(), 0) << "step two has not come";
    // Leaves the result while the settlement is still outstanding. The checks after the menu
    // appears show that leaving early neither skips the payment nor makes it twice.
    Tap(ResultScreens::FirstButton()); // before step two
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    EXPECT_EQ(Settlements(), 1);
    EXPECT_EQ(GlobalData::localData->playerGold - gold, coins);
    // Memory and disk must agree, so the coins would also be there after a restart.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), GlobalData::localData->playerGold);
}

} // namespace
} // namespace game::testing_boot
