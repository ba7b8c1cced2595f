// The whole game over a disk that fills up, and over a saved game damaged between two runs.

#include "tests/flow/boot/BootFixture.h"
#include "tests/support/FullDisk.h"

#include "battle/BattleData.h"
#include "data/save/LocalData.h"
#include "data/save/SaveGuard.h"
#include "flow/screens/MainUI.h"
#include "platform/engine/save/SaveStore.h"
#include "tests/support/ResultScreens.h"

#include <algorithm>
#include <filesystem>

namespace game::testing_boot {
namespace {

// Each test compares three views of a save: the live values in Global::localData, the values read
// back from the file, and what the player was told about it.
class SaveFailureFlowTest : public BootTest {
protected:
    // Counts the opened screens whose entry is exactly "GlobalTipsUI " followed by the message; a
    // tip with any further text is not counted.
    int32_t TipsShown(const std::string& message) const {
        return static_cast<int32_t>(
            std::count(screens.opened.begin(), screens.opened.end(), "GlobalTipsUI " + message));
    }
    std::string SaveFile() const { return save.File(Global::SaveFileName); }

    testing_support::FullDisk device;
};

TEST_F(SaveFailureFlowTest, AFullDiskAtTheSettlementKeepsTheGameGoingAndTheResultIsWrittenWhenRoomReturns) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    // Filled only once the battle runs, so the launch could still write its save. That earlier
    // state, level 1 and no gold, is what the file must keep.
    device.Fill();
    ReportToBattle(GameOverState::VBWin);
    using testing_support::ResultScreens;
    ASSERT_TRUE(RunUntil([] { return ResultScreens::FirstButton() != nullptr; }, 10.0))
        << "the game goes on to the result";
    // Remembered to show later that the amount written when room returns is the one won while the
    // disk was full.
    const int32_t gold = Global::localData->playerGold;
    EXPECT_EQ(Global::localData->currLevel, 2);
    EXPECT_EQ(TipsShown(SaveGuard::CannotSaveMessage), 1);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_CurrentLevel, -1), 1) << "the state before, never half";
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), 0);

    device.Free();
    input = ResultScreens::TapScript(ResultScreens::FirstButton()); // the way home is a save point
    engine::Input::SetSource(input);
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 5.0));
    // No second battle was played, so level 2 and the gold can only come from the values held in
    // memory since the failed write.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_CurrentLevel, -1), 2);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), gold);
    EXPECT_EQ(TipsShown(SaveGuard::SavedAgainMessage), 1);
}

TEST_F(SaveFailureFlowTest, AFullDiskAtShutdownEndsTheRunCleanlyAndTheNextStartHasTheStateBefore) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    // The 0 expected at the end shows that these 40 were still only in memory when the disk
    // filled.
    Global::localData->SaveGoldBackScene(40, true); // gathered in the battle
    device.Fill();
    EXPECT_NO_THROW(Stop());
    // Freed before the next launch, so that start reads and writes normally and its result depends
    // only on what the shutdown left.
    device.Free();
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    EXPECT_EQ(Global::localData->playerGold, 0);
}

TEST_F(SaveFailureFlowTest, ASaveDamagedBetweenRunsIsRestoredFromItsCopyAndTheSplashSaysWhatCameBack) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    Stop();
    {
        // The block ends the store's life before the game opens the same file. The three values
        // differ from each other and from a new save, so a mixed-up or missing field would show.
        engine::SaveStore disk(SaveFile());
        disk.Save<int32_t>(LocalData::ZQ_PlayerGold, 1234);
        disk.Save<int32_t>(LocalData::ZQ_CurrentLevel, 3);
        disk.Save<int32_t>(LocalData::ZQ_KillCount, 77);
    }
    Launch(); // a clean start keeps the copy
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    Stop();
    // Has to follow the second run: that start copied the intact file, and its shutdown is over
    // and cannot refill the emptied one.
    std::filesystem::resize_file(SaveFile(), 0);

    // Created after the damage, so the message checked at the end can only come from the start
    // that restored the save.
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    EXPECT_EQ(Global::localData->playerGold, 1234);
    EXPECT_EQ(Global::localData->currLevel, 3);
    EXPECT_EQ(Global::localData->killCount, 77);
    auto splash = engine::Object::FindObjectOfType<MainUI>();
    ASSERT_TRUE(splash);
    ASSERT_TRUE(splash->noticeText);
    // Searches within the notice, so other words may stand around this passage, but level, gold
    // and kills must appear with the restored values.
    EXPECT_NE(
        splash->noticeText->text().find("restored from the copy kept at the last start: level 3, gold 1234, "
                                        "kills 77"),
        std::string::npos)
        << splash->noticeText->text();
    EXPECT_TRUE(log.Contains("saved game: The saved game was damaged and has been restored"));
}

} // namespace
} // namespace game::testing_boot
