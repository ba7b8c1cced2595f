// The whole game headless from the splash: first and later launches, a battle and the return
// to the menu, and start-ups that cannot complete.

#include "tests/flow/boot/BootFixture.h"
#include "tests/support/ResultScreens.h"

#include "battle/BattleData.h"
#include "data/config/GameConstDefine.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "flow/boot/GameData.h"
#include "flow/screens/LoadingUI.h"
#include "flow/screens/MainUI.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/save/SaveStore.h"
#include "services/abtest/ABTesting.h"

#include <fstream>

namespace game::testing_boot {
namespace {

// Shared steps for these scenarios. A test launches the game through BootTest, runs frames until a
// condition holds or its seconds are used up, then compares the live state with what OnDisk reads
// from the save file. A fatal assertion inside a helper ends that helper only, not the test that
// called it.
class BootFlowTest : public BootTest {
protected:
    std::string SaveFile() const { return save.File(Global::SaveFileName); }
    // A saved game from an earlier run (the first launch, left during its battle), then set
    // to campaign level `level`.
    void WriteEarlierSave(int32_t level) {
        Launch();
        ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
        Stop();
        // The store is opened only after Stop, so nothing of the earlier run can still write to
        // the file and the level set here is the last value in it.
        engine::SaveStore disk(SaveFile());
        disk.Save<int32_t>(LocalData::ZQ_CurrentLevel, level);
    }
    // Taps the result screen's button (again while a pop-up covers it) until the menu shows.
    void LeaveResult() {
        // At most 30 tries of half a second each, so about 15 s in all. A try that finds no button
        // just lets time pass, which also covers endings that go home without a tap.
        for (int tries = 0; tries < 30 && !MenuShown(); ++tries) {
            if (const auto button = testing_support::ResultScreens::FirstButton()) {
                input = testing_support::ResultScreens::TapScript(button);
                engine::Input::SetSource(input);
            }
            RunSeconds(0.5);
        }
        ASSERT_TRUE(MenuShown());
    }
};

TEST_F(BootFlowTest, TheFirstLaunchLeavesTheSplashAfterTheSettingsWaitAndStartsCampaignLevelOne) {
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    EXPECT_LT(Now(), 1.0) << "the boot itself takes a few frames";
    ASSERT_TRUE(RunUntil([] { return AssetsData::CurrentScene == SceneType::GameMain; }, 10.0));
    EXPECT_GT(Now(), 4.0);
    // The two bounds pin the hand-over to one frame: with a step of 0.02 s it has to fall after
    // 4.0 and no later than 4.02. The small extra term absorbs rounding in the summed time.
    EXPECT_LE(Now(), 4.0 + driver.realStep() + 1e-6) << "the hand-over is the first frame past the 4 s wait";

    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    EXPECT_EQ(BattleData::Mode.playMode, LevelType::Mission);
    EXPECT_EQ(BattleData::Mode.playLevel, 1);
    EXPECT_FALSE(log.Contains("main menu shown"));
    // The mode's templates were warmed for real; none is registered yet, and the flow goes on.
    EXPECT_TRUE(AssetsData::IsPreLoad(AssetsData::PreCreateType::MissionMode));
    EXPECT_TRUE(AssetsData::IsPreLoad(AssetsData::PreCreateType::CommonShooter));
    EXPECT_EQ(AssetsData::CurrentScene, SceneType::Blood);
    // The fallback is true, so a flag that was never written fails here just like one that is
    // still set.
    EXPECT_FALSE(OnDisk<bool>(LocalData::ZQ_IsFirstEnter, true)) << "cleared before the battle begins";
    for (const char* step :
         {"boot: complete", "splash: loading the main scene", "battle requested: Mission 1 VB",
          "scene load: Blood", "battle start: Mission 1"}) {
        EXPECT_TRUE(log.Contains(step)) << step;
    }
}

TEST_F(BootFlowTest, ALaterLaunchShowsTheMenuEvenWhenTheFirstBattleWasNeverFinished) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    // The first launch needs over 4 s to leave its splash, so the menu is watched for 5 s more to
    // catch a battle that would start late.
    RunSeconds(5.0);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(BattleRunning());
}

// A won battle's gold is written with its level when the result is settled, not on the way home:
// a process killed after the battle end loses neither.
TEST_F(BootFlowTest, AWonBattleWritesItsGoldWithItsLevelAtTheSettlement) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    // The count is set by hand because no enemy is shot here. The expected gold is therefore the
    // kill pay alone, with no head shot, star or crown reward: at a reward of 10 it would be 30.
    BattleData::Settlement.KillCount = 3; // paid on any result
    ReportToBattle(GameOverState::VBWin);
    const int32_t gold = 3 * GlobalData::constData->KillReward;
    ASSERT_TRUE(RunUntil([this] { return OnDisk<int32_t>(LocalData::ZQ_CurrentLevel, -1) == 2; }, 3.0));
    // No frame runs between seeing level 2 on disk and this read, so gold written even one frame
    // later than the level would fail.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), gold) << "in the same transaction as the level";
    LeaveResult();
    // Read again after the way home: the gold must be neither paid a second time nor lost there.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), gold);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_CurrentLevel, -1), 2);
    EXPECT_EQ(FPSGameControl::Instance->currentScene, SceneType::GameMain);
}

TEST_F(BootFlowTest, TheMenuStartsTheNextBattleAndTheQuitAdvertIsAskedOnlyOnTheHomePath) {
    WriteEarlierSave(5); // above the interstitial level
    Launch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    auto startFromMenu = [this] {
        // Both rounds can ask for level 5, since neither of the endings used below is a win that
        // would move the campaign on.
        ASSERT_TRUE(FPSGameControl::Instance->sceneUI->RequestStart(LevelType::Mission, 5, FactionType::VB));
        ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 5.0));
    };
    auto endAndReturn = [this](GameOverState state) {
        ReportToBattle(state);
        LeaveResult();
    };

    startFromMenu();
    EXPECT_EQ(screens.InterstitialCount(), 1) << "the start interstitial";
    endAndReturn(GameOverState::SettingHome); // home from the pause screen
    EXPECT_EQ(screens.InterstitialCount(), 2) << "home asks for the quit interstitial";

    startFromMenu();
    EXPECT_EQ(screens.InterstitialCount(), 3);
    endAndReturn(GameOverState::TERWin); // lost; the result screen's button
    // The count runs 1 at the first start, 2 on going home, 3 at the second start and 4 at the
    // loss. A quit interstitial on this path as well would make it 5.
    EXPECT_EQ(screens.InterstitialCount(), 4)
        << "the end interstitial of the settlement, no quit interstitial";
}

TEST_F(BootFlowTest, OnTheWayHomeTheDeferredSavesAreWrittenBeforeTheQuitInterstitialIsAsked) {
    WriteEarlierSave(5);
    Launch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    ASSERT_TRUE(FPSGameControl::Instance->sceneUI->RequestStart(LevelType::Mission, 5, FactionType::VB));
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 5.0));
    Global::localData->SaveGoldBackScene(40, true); // earned during the battle
    // Stays at -1 if the pop-up never opens, and -1 is also the fallback of the read below, so
    // neither a missing pop-up nor a missing entry can pass for 40.
    int32_t goldOnDiskWhenAsked = -1;
    // Hooked up only once the battle runs, so the interstitial asked for at its start cannot fill
    // in the value. The disk is read at the moment the pop-up opens, which is what proves the
    // order.
    screens.onOpened = [&](const std::string& screen) {
        if (screen.starts_with("AdInterstitialPopupUI")) {
            goldOnDiskWhenAsked = OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1);
        }
    };
    ReportToBattle(GameOverState::SettingHome);
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 5.0));
    EXPECT_EQ(goldOnDiskWhenAsked, 40);
}

TEST_F(BootFlowTest, TheFirstLaunchAsksForTheStartInterstitialButTheOpenerShowsNoneAtLevelOne) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    // Two counters are compared: the asks made by the flow and the pop-ups that really opened. One
    // ask with none opened shows that the refusal comes after the request.
    EXPECT_EQ(screens.interstitialAsks, 1);
    EXPECT_EQ(screens.InterstitialCount(), 0);
}

TEST_F(BootFlowTest, AScriptedTouchOnTheMenuStartsTheSavedLevelBehindTheLoadingScreen) {
    WriteEarlierSave(1);
    // Set after the earlier save is made, because that helper launches the game too, and before
    // the launch whose menu it is meant to tap.
    input = engine::ScriptedInput::Parse("6 tap 0 1096 96\n", "menu tap"); // start, at level 1 at once
    Launch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    ASSERT_TRUE(RunUntil([] { return !MenuShown(); }, 5.0));
    EXPECT_NEAR(Now(), 6.0, 0.02) << "the tap";
    // Taken while the loading screen is up and kept, so the same object can be checked again once
    // the battle has begun.
    engine::Ref<engine::GameObject> loading = FPSGameControl::Instance->loadingUI->gameObject();
    EXPECT_TRUE(loading->activeSelf()) << "shown while the battle's templates and scene load";
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 5.0));
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(BattleData::Mode.playLevel, 1);
}

TEST_F(BootFlowTest, TheWalletGrantsAndSpendsGoldOnTheRunningGamesSavedGame) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    const int32_t before = Global::localData->playerGold;
    IAPHandle::GetGold(500, true, true);
    IAPHandle::CostGold(120, true);
    EXPECT_EQ(Global::localData->playerGold, before + 380);
    IAPHandle::GetGold(1000, false, true); // a battle's grant waits for the return
    // 500 granted less 120 spent gives the 380 on disk. The grant of 1000 passes false and so is
    // missing from the file until Stop, which brings the total to 1380.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), before + 380);
    Stop();
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), before + 1380) << "written by the pause hook";
}

class BrokenDataTest : public BootFlowTest {
protected:
    // A packaged data folder whose table file holds `bytes` (none: no file at all).
    std::filesystem::path DataWithTables(const std::string* bytes) {
        const std::filesystem::path data = save.Path() / "data";
        std::filesystem::create_directories(data / "Configs");
        // A pointer rather than a plain string, so that a missing file and an empty one stay
        // different cases.
        if (bytes != nullptr) {
            std::ofstream(data / "Configs" / "config.bin", std::ios::binary) << *bytes;
        }
        return data;
    }
    void ExpectStuckOnSplashWith(const std::string& reason) {
        // Twice the 4 s after which a healthy start leaves the splash, so still being there means
        // that start-up has halted and is not merely slow.
        RunSeconds(8.0);
        EXPECT_FALSE(Global::InitComplete);
        EXPECT_EQ(AssetsData::CurrentScene, SceneType::Splash) << "the main scene never loads";
        EXPECT_NE(Global::StartUpError.find(reason), std::string::npos) << Global::StartUpError;
        EXPECT_TRUE(log.Contains("start-up failed: ")) << "logged on the game log";
        auto splash = engine::Object::FindObjectOfType<MainUI>();
        ASSERT_TRUE(splash);
        ASSERT_TRUE(splash->errorText);
        EXPECT_NE(splash->errorText->text().find(reason), std::string::npos) << "shown on the splash";
    }
    // A member, so it is already capturing when the test body launches the game and catches
    // failures logged in the first frames.
    engine::LogCapture log;
};

TEST_F(BrokenDataTest, AMissingTableFileIsShownOnTheSplash) {
    Launch(DataWithTables(nullptr));
    // The words after the file name matter: the name alone is also what the damaged-file tests
    // look for, and would not tell a missing file from an unreadable one.
    ExpectStuckOnSplashWith("config.bin\" are missing");
}

TEST_F(BrokenDataTest, ADamagedTableFileIsShownOnTheSplash) {
    std::ifstream real(PackagedData() / "Configs" / "config.bin", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    // An unreadable source would give an empty string, and half of that would test an empty file
    // instead of a cut one.
    ASSERT_GT(bytes.size(), 1000u);
    bytes.resize(bytes.size() / 2); // cut off half the body
    Launch(DataWithTables(&bytes));
    ExpectStuckOnSplashWith("config.bin");
}

TEST_F(BrokenDataTest, ATableFileOfNoiseIsShownOnTheSplash) {
    const std::string noise(64, '\x5a');
    Launch(DataWithTables(&noise));
    ExpectStuckOnSplashWith("config.bin");
}

TEST_F(BrokenDataTest, ASavedGameThatCannotBeOpenedIsShownOnTheSplash) {
    const std::filesystem::path notAFolder = save.Path() / "file";
    std::ofstream(notAFolder) << "a file where the save folder goes";
    // The packaged tables are intact here, so the save folder is the only thing that can stop the
    // start.
    LaunchWith(PackagedData(), notAFolder);
    ExpectStuckOnSplashWith("saved game");
}

TEST_F(BrokenDataTest, ASavedGameLeftInPlaceForWantOfAResourceStopsStartUpAndTheNextLaunchFindsIt) {
    const std::string file = save.File(Global::SaveFileName);
    {
        // The inner block closes this store before a directory takes the name of its log file and
        // before the game opens the same save.
        engine::SaveStore earlier(file);
        earlier.Save<int32_t>(LocalData::ZQ_CurrentLevel, 3);
        earlier.Save<int32_t>(LocalData::ZQ_PlayerGold, 600);
        earlier.Save<bool>(LocalData::ZQ_ClearGameData, true);
    }
    std::filesystem::create_directory(file + "-wal"); // as a full disk would refuse the log file
    Launch();
    ExpectStuckOnSplashWith("left in place");
    Stop();
    std::filesystem::remove(file + "-wal");
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    // Level 3 and 600 gold come back only if the failed start neither replaced nor emptied the
    // file.
    EXPECT_EQ(Global::localData->currLevel, 3);
    EXPECT_EQ(Global::localData->playerGold, 600);
}

TEST_F(BrokenDataTest, AnAbGroupSavedUnderAnotherTypeIsReadAsNoGroupAndTheBootGoesOn) {
    {
        engine::SaveStore earlier(save.File(Global::SaveFileName));
        earlier.Save(ABTesting::PICKED_ID_KEY(), std::string("102101"));
    }
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0)) << Global::StartUpError;
    // The saved text has the same digits as the group expected below, so the number alone could
    // not show that the string was rejected. This log line does.
    EXPECT_TRUE(log.Contains(ABTesting::PICKED_ID_KEY() + "\" holds a string, read as a int32"));
    EXPECT_EQ(ABTesting::GetPickedId(), 102101) << "a group is picked and saved again";
}

TEST_F(BrokenDataTest, AnExceptionEscapingABootStepIsAStartUpFailureNotAStall) {
    Launch();
    // The hook is replaced only after start-up has set it, as an earlier replacement would be
    // overwritten, and before it is called.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Global::OnInitEndEvent); }, 1.0));
    Global::OnInitEndEvent = [] { throw std::runtime_error("the splash hook broke"); };
    ExpectStuckOnSplashWith("the splash hook broke");
}

} // namespace
} // namespace game::testing_boot
