// A new player's first hour, headless, from a new save: the first launch's level 1 won, the
// menu's pop-up chain with the sign-in's first day, a daily task claimed from the task tip, level 2
// started from the hub's start button, a gun upgraded on the weapon screen, an arena team fight
// from its mode tab through match-making, a restart that keeps all of it, tower floor 1 from the
// tower tab, and the next day's sign-in. The menus are pressed by scripted taps at the places the
// README's Controls tables give; enemies fall to the test's shots, credited to the main gun.

#include "tests/flow/boot/BootFixture.h"
#include "tests/support/PlayerShots.h"
#include "tests/support/ResultScreens.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "data/config/GameConstDefine.h"
#include "data/enums/KillWeaponType.h"
#include "data/global/GlobalData.h"
#include "data/records/WeaponUpgradeState.h"
#include "data/save/LocalData.h"
#include "platform/engine/system/Log.h"
#include "progression/screens/TaskUI.h"
#include "progression/screens/TaskUIItem.h"
#include "ui/battle/match/MatchUI.h"
#include "ui/battle/popups/GlobalHandUI.h"
#include "ui/battle/popups/ItemGetUI.h"
#include "ui/battle/prepare/BattleBuffUI.h"
#include "ui/menu/signin/SignInUI.h"
#include "ui/menu/widgets/GoldRootUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game::testing_boot {
namespace {

using testing_support::ResultScreens;

// README places on the 1280 x 720 screen (pixels from the lower left).
constexpr engine::Vector2 StartButton{1096, 96};
// The places are tapped without a look-up of the widget there, so a moved layout shows up as a
// failed check in the step that tapped, not here.
constexpr engine::Vector2 TaskTip{176, 112};
constexpr engine::Vector2 TeamTab{232, 560};
constexpr engine::Vector2 TowerTab{912, 560};
constexpr engine::Vector2 GuideBack{1220, 660};

// A screen that exists but is inactive in the hierarchy counts as closed, so null means that no
// active screen of the type was found. Steps use it both to wait for a screen and to check that
// one has gone.
template <class Screen> engine::Ref<Screen> Open() {
    for (const engine::Ref<Screen>& screen : engine::Object::FindObjectsOfType<Screen>()) {
        if (screen->gameObject()->activeInHierarchy()) {
            return screen;
        }
    }
    return nullptr;
}

class FirstHourScenarioTest : public BootTest {
protected:
    static LocalData& Saved() { return *GlobalData::localData; }
    static SceneUI& Hub() { return *FPSGameControl::Instance->sceneUI; }

    // Each call replaces the input source with a new one-tap script, then runs 0.3 seconds so the
    // tap has been played before the caller looks at its effect.
    void TapAt(engine::Vector2 at) {
        input = engine::ScriptedInput::Parse(
            "0 tap 0 " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n", "first hour");
        engine::Input::SetSource(input);
        RunSeconds(0.3);
    }
    // Checks that the button is shown before tapping its centre. A failed ASSERT returns from this
    // helper only: the calling step goes on, and the loop in the test body stops the scenario once
    // that step returns.
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(ResultScreens::Shown(button));
        TapAt(ResultScreens::Centre(button));
    }
    // The guide hand that points at the start button on the first levels, refused.
    void RefuseGuide() {
        ASSERT_TRUE(RunUntil([] { return Open<GlobalHandUI>() != nullptr; }, 5.0)) << "the level guide";
        TapAt(GuideBack);
        EXPECT_FALSE(Open<GlobalHandUI>());
    }
    void CloseItemsReceived() {
        ASSERT_TRUE(RunUntil([] { return Open<ItemGetUI>() != nullptr; }, 3.0));
        RunSeconds(1.0); // its opening clip
        // Looks the screen up again after each tap, so several item screens in a row are closed
        // one by one and the loop ends when none is active.
        while (engine::Ref<ItemGetUI> items = Open<ItemGetUI>()) {
            Tap(items->closeButton);
        }
    }
    // Every enemy shot with the main gun until the battle ends; then the result's first button.
    void WinTheBattle() {
        // This wait has to come first. The next one ends as soon as the battle is not active,
        // which is also true before it has started.
        ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 20.0));
        ASSERT_TRUE(RunUntil(
            [] {
                // The shots are fired from inside the wait's condition, so they repeat each time
                // it is checked and also reach enemies that appear later. The weapon credited
                // matters beyond this battle: the upgrade step needs the kills to belong to the
                // MP5.
                testing_support::ShootEveryEnemy(static_cast<int32_t>(KillWeaponType::MP5));
                return !BattleData::Mode.BattleIsActive();
            },
            90.0));
        EXPECT_EQ(BattleData::Mode.state, GameOverState::VBWin);
        // Stops with the result screen still open, so that a step can check the save before it
        // calls BackToTheMenu.
        ASSERT_TRUE(RunUntil([] { return ResultScreens::FirstButton() != nullptr; }, 10.0));
    }
    void BackToTheMenu() {
        Tap(ResultScreens::FirstButton());
        ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    }
    bool Opened(const std::string& entry) const {
        return std::find(screens.opened.begin(), screens.opened.end(), entry) != screens.opened.end();
    }
    // Reads the text on the hub's counter, not the save, so comparing it with the formatted
    // playerGold shows whether the counter was refreshed.
    std::string GoldShown() const { return Hub().goldRootUI->goldCountTxt->text(); }

public:
    // the steps, in the order a player takes them
    void FirstLaunchWinsLevelOne();
    void TheMenuChainPaysSignInDayOne();
    void ADailyTaskIsClaimedFromTheTip();
    void LevelTwoStartsFromTheHub();
    void AGunIsUpgradedOnTheWeaponScreen();
    void AnArenaFightGoesThroughMatchMaking();
    void TowerFloorOneIsPlayedFromTheHub();
    void ARestartKeepsAllOfIt();
    void TheNextDayOffersSignInDayTwo();

protected:
    engine::LogCapture log;
    // Worked out by the first step and read by the second, which checks the sign-in's gold on top
    // of it.
    int32_t goldAfterLevelOne = 0;
};

void FirstHourScenarioTest::FirstLaunchWinsLevelOne() {
    Launch();
    // The save is edited only after start-up has completed, and before the battle, so that the
    // battle's head shots count towards the tasks set here.
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    // The day's draw, fixed: 3 battles, 20 kills, 5 head shots.
    Saved().taskState.dailyTaskState = {TaskStateData(1), TaskStateData(3), TaskStateData(4)};
    Saved().SaveTaskState();
    WinTheBattle();
    const GameConstDefine& pay = *GlobalData::constData;
    // Expects five kills, all head shots, with three stars and the crown. The rates come from the
    // game's constants, but the count of five is fixed here and has to follow the level's enemies.
    goldAfterLevelOne = 5 * pay.KillReward + 5 * pay.HeadshotReward + pay.Star1Rewrad + pay.Star2Rewrad +
                        pay.Star3Rewrad + pay.CrownReward;
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), goldAfterLevelOne) << "kills, stars, crown";
    EXPECT_EQ(Saved().levelStarState[1].starCount, 3);
    // Cleared before the menu appears, so the list of opened screens begins with the menu's own
    // chain and the next step can compare positions in it.
    screens.Clear();
    BackToTheMenu();
}

void FirstHourScenarioTest::TheMenuChainPaysSignInDayOne() {
    ASSERT_TRUE(RunUntil([] { return Open<SignInUI>() != nullptr; }, 15.0))
        << "the chain reaches the sign-in";
    // Gives the position of an entry's first opening, or the list's length if it never opened.
    // With FunctionUnlockUI at 0 and SignInUI at 2 the check below passes; if the unlock screen is
    // missing and the sign-in is last of two, it compares 2 with 1 and fails.
    const auto first = [this](const std::string& entry) {
        return std::find(screens.opened.begin(), screens.opened.end(), entry) - screens.opened.begin();
    };
    EXPECT_LT(first("FunctionUnlockUI"), first("SignInUI")) << "the weapons' fly-in comes first";
    RunSeconds(1.0);
    Tap(Open<SignInUI>()->normalBtn);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_SignInRewardProgress, -1), 1);
    EXPECT_EQ(Saved().playerGold, goldAfterLevelOne + 500) << "day 1 pays 500 gold";
    // CloseItemsReceived fails when no item screen turns up, so it is called only if one is
    // already open.
    if (Open<ItemGetUI>()) {
        CloseItemsReceived();
    }
    Tap(Open<SignInUI>()->closeBtn);
    EXPECT_EQ(GoldShown(), GoldRootUI::FormatGold(Saved().playerGold)) << "the counter shows the sum";
    RefuseGuide();
}

void FirstHourScenarioTest::ADailyTaskIsClaimedFromTheTip() {
    const int32_t gold = Saved().playerGold;
    TapAt(TaskTip);
    const engine::Ref<TaskUI> tasks = Open<TaskUI>();
    ASSERT_TRUE(tasks) << "the tip opens the task screen";
    RunSeconds(0.5);
    ASSERT_FALSE(tasks->rows.empty());
    // After one battle the three fixed tasks stand at 1 of 3 battles, 5 of 20 kills and 5 of 5
    // head shots, so the head shot task is the one that can be claimed.
    Tap(tasks->rows.front()->receiveButton); // a complete task is listed first
    const TaskState onDisk = OnDisk<TaskState>(LocalData::ZQ_TaskData, TaskState{});
    EXPECT_TRUE(std::any_of(onDisk.dailyTaskState.begin(), onDisk.dailyTaskState.end(),
                            [](const TaskStateData& task) { return task.id == 4 && task.awardState; }))
        << "\"5 head shots\" claimed";
    if (Open<ItemGetUI>()) {
        CloseItemsReceived();
    }
    Tap(tasks->closeBtn);
    // Only checks that claiming took no gold away; the size of the reward is not tested.
    EXPECT_GE(Saved().playerGold, gold);
    EXPECT_EQ(GoldShown(), GoldRootUI::FormatGold(Saved().playerGold));
}

void FirstHourScenarioTest::LevelTwoStartsFromTheHub() {
    TapAt(StartButton);
    EXPECT_EQ(Hub().curClickState, ClickState::Weapon) << "from level 2 the first press opens the weapons";
    RefuseGuide();
    TapAt(StartButton);
    // Waiting for playLevel 2 proves that the hub moved on and did not start level 1 again.
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.playLevel == 2; }, 10.0));
    WinTheBattle();
    BackToTheMenu();
    EXPECT_EQ(Saved().currLevel, 3);
    RunSeconds(8.0); // the fly-ins of level 3's functions
    RefuseGuide();
}

void FirstHourScenarioTest::AGunIsUpgradedOnTheWeaponScreen() {
    TapAt(StartButton);
    RefuseGuide();
    const engine::Ref<WeaponUI> weapons = Hub().weaponUI;
    // The upgrade button is pressed without choosing a gun first, so the MP5 must already be the
    // selected one.
    ASSERT_TRUE(weapons->currentData && weapons->currentData->CheckWeaponType(FPSShooterWeaponType::MP5));
    const int32_t gold = Saved().playerGold;
    Tap(weapons->UpgradeWeaponBtn);
    const auto upgrades = OnDisk<WeaponUpgradeState>(LocalData::ZQ_WeaponUpgradeData, WeaponUpgradeState{});
    ASSERT_TRUE(upgrades.weaponUpgradeDatas.contains(KillWeaponType::MP5));
    EXPECT_EQ(upgrades.weaponUpgradeDatas.at(KillWeaponType::MP5).currentLevel, 1) << "ten kills made";
    EXPECT_EQ(Saved().playerGold, gold - 500);
    EXPECT_EQ(GoldShown(), GoldRootUI::FormatGold(Saved().playerGold));
    // Leaves the hub in its map state, where the next press of the start button opens the weapons
    // again. The arena step counts on that.
    Tap(weapons->backBtn);
    EXPECT_EQ(Hub().curClickState, ClickState::Map);
}

void FirstHourScenarioTest::AnArenaFightGoesThroughMatchMaking() {
    // Level 3 won as the others were, so the team arena opens at level 4.
    TapAt(StartButton);
    RefuseGuide();
    TapAt(StartButton);
    WinTheBattle();
    BackToTheMenu();
    RunSeconds(8.0);
    TapAt(TeamTab);
    // The presses below act on the chosen mode, so the step stops here if the tab did not switch
    // it.
    ASSERT_EQ(Hub().currentMode, LevelType::PVPTeam);
    // The first press opens the weapons and the second goes on to match-making.
    TapAt(StartButton);
    TapAt(StartButton);
    const engine::Ref<MatchUI> match = Open<MatchUI>();
    ASSERT_TRUE(match) << "match-making";
    RunSeconds(1.0);
    Tap(match->blueStartButton);
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 20.0));
    EXPECT_EQ(BattleData::Mode.playMode, LevelType::PVPTeam);
    RunSeconds(2.0);
    const int32_t gold = Saved().playerGold;
    // The win is reported directly instead of being shot for, so the coins depend on whatever
    // kills and deaths the settlement holds at this point.
    ReportToBattle(GameOverState::VBWin);
    MatchKDData player;
    player.killCount = BattleData::Settlement.PvpPlayerKillCount;
    player.deathCount = BattleData::Settlement.PlayerDeathCount;
    // Uses the game's own reward function, so the check below tests that the coins reach the
    // player's gold, not that the formula is right.
    const int32_t coins = MatchData::GetRewardCoin(player, true);
    ASSERT_TRUE(RunUntil([] { return ResultScreens::FirstButton() != nullptr; }, 10.0));
    RunSeconds(3.0); // the result's settlement step
    BackToTheMenu();
    EXPECT_EQ(Saved().playerGold - gold, coins) << "the arena's coins";
}

void FirstHourScenarioTest::TowerFloorOneIsPlayedFromTheHub() {
    // Levels 4 to 9 are not played: the saved level jumps to 10, where the tower opens, and a
    // restart shows the hub with the tower tab open.
    Saved().SaveLevel(10);
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    RunSeconds(2.0);
    TapAt(TowerTab);
    ASSERT_EQ(Hub().currentMode, LevelType::Skyscraper);
    EXPECT_TRUE(Hub().towerRootUI->gameObject()->activeInHierarchy());
    TapAt(StartButton);
    TapAt(StartButton);
    ASSERT_TRUE(RunUntil([] { return Open<BattleBuffUI>() != nullptr; }, 10.0)) << "floor 1's cards";
    RunSeconds(0.5);
    const engine::Ref<BattleBuffUI> choice = Open<BattleBuffUI>();
    ASSERT_FALSE(choice->buffItemList.empty());
    // A card is picked before the start button is tapped, and the battle is waited for only after
    // both.
    Tap(choice->buffItemList.front()->btnSelect);
    Tap(choice->startBtn);
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 20.0));
    ReportToBattle(GameOverState::VBWin);
    ASSERT_TRUE(RunUntil([] { return ResultScreens::FirstButton() != nullptr; }, 10.0));
    // Read while the result is still open, so the new floor must be saved before the player leaves
    // the screen.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_CurrentFloor, -1), 2) << "on to floor 2";
    const engine::Ref<SkyscraperResUI> result = Open<SkyscraperResUI>();
    ASSERT_TRUE(result);
    Tap(result->backBtn);
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
}

void FirstHourScenarioTest::ARestartKeepsAllOfIt() {
    // Gold and level are noted before the relaunch and compared with what the new launch loads.
    const int32_t gold = Saved().playerGold;
    const int32_t level = Saved().currLevel;
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0)) << "a later launch opens on the hub";
    EXPECT_EQ(Saved().playerGold, gold);
    EXPECT_EQ(Saved().currLevel, level);
    // Holds only while day 1 is the last day claimed, so this step must run before the next day's.
    EXPECT_EQ(Saved().signInRewardProgress, 1);
    EXPECT_EQ(Saved().weaponUpgradeState.weaponUpgradeDatas.at(KillWeaponType::MP5).currentLevel, 1);
    EXPECT_FALSE(Open<SignInUI>()) << "day 1 is claimed";
    EXPECT_EQ(GoldShown(), GoldRootUI::FormatGold(gold));
}

void FirstHourScenarioTest::TheNextDayOffersSignInDayTwo() {
    Stop();
    screens.Clear();
    // The clock is set between Stop and Launch, so the new launch starts on the later day: 24 *
    // 3600 is 86400 seconds, which gives 1700086400.
    clock.SetUnixSeconds(1'700'000'000 + 24 * 3600);
    Launch();
    ASSERT_TRUE(RunUntil([] { return Open<SignInUI>() != nullptr; }, 15.0)) << "a new day offers the sign-in";
    RunSeconds(1.0);
    const int32_t gold = Saved().playerGold;
    Tap(Open<SignInUI>()->normalBtn);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_SignInRewardProgress, -1), 2) << "day 2 paid";
    EXPECT_GE(Saved().playerGold, gold);
}

// One test runs every step because each builds on the save and the screen left by the one before,
// and GoogleTest gives every test a fresh fixture object.
TEST_F(FirstHourScenarioTest, ANewPlayerPlaysFromLevelOneToTheTowerAndComesBackTheNextDay) {
    // This table sets the running order, not the order of the declarations: the restart is checked
    // before the tower step, which overwrites the saved level with 10.
    const std::pair<const char*, void (FirstHourScenarioTest::*)()> steps[] = {
        {"level 1", &FirstHourScenarioTest::FirstLaunchWinsLevelOne},
        {"sign-in day 1", &FirstHourScenarioTest::TheMenuChainPaysSignInDayOne},
        {"daily task", &FirstHourScenarioTest::ADailyTaskIsClaimedFromTheTip},
        {"level 2", &FirstHourScenarioTest::LevelTwoStartsFromTheHub},
        {"upgrade", &FirstHourScenarioTest::AGunIsUpgradedOnTheWeaponScreen},
        {"arena", &FirstHourScenarioTest::AnArenaFightGoesThroughMatchMaking},
        {"restart", &FirstHourScenarioTest::ARestartKeepsAllOfIt},
        {"tower", &FirstHourScenarioTest::TowerFloorOneIsPlayedFromTheHub},
        {"next day", &FirstHourScenarioTest::TheNextDayOffersSignInDayTwo},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        (this->*step)();
        // A fatal failure inside a step ends only that step's function, so it is checked here to
        // keep later steps from running on a broken state. A failed EXPECT is recorded but lets
        // the scenario go on.
        ASSERT_FALSE(HasFatalFailure()) << "stopped at " << name;
    }
}

} // namespace
} // namespace game::testing_boot
