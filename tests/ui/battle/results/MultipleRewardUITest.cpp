/*
 * Covers the reward multiplier: the arrow's motion and sectors as pure functions, then the screen
 * itself with an advertisement watched or refused. The running arrow keeps s_mult up to date; the
 * button freezes it, and the pay follows the frozen value once the advertisement ends. Each way
 * out calls the callback once, with true after a paid reward and false after a plain close.
 */
#include "ui/battle/results/MultipleRewardUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/system/Application.h"
#include "services/AdDebugSetting.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

TEST(MultipleRewardUIRules, TheArrowSwingsAsATriangleWaveOverItsSectors) {
    struct Row {
        const char* name;
        float timer;
        float angle;
    };
    // The arrow crosses 80 degrees in 0.75 s and returns in the same time: at 0.375 s it is
    // halfway, -40 + 40 = 0.
    const Row swing[] = {{"start", 0.0f, -40.0f},
                         {"a quarter", 0.375f, 0.0f},
                         {"half", 0.75f, 40.0f},
                         {"back at three quarters", 1.125f, 0.0f},
                         {"full swing", 1.5f, -40.0f}};
    for (const Row& row : swing) {
        EXPECT_NEAR(MultipleRewardUI::ArrowAngle(row.timer), row.angle, 1e-4f) << row.name;
    }
    struct Sector {
        float eulerZ; // as read back, 0..360
        MultipleRewardUI::Mult mult;
    };
    // Angles are read back as 0..360, so the left half appears near 360: 350.7 is -9.3 and 334 is
    // -26. The values sit on both sides of each border, 9.3 against 9.4 and 26.0 against 26.1.
    const Sector sectors[] = {{0.0f, MultipleRewardUI::Mult::Five},   {9.3f, MultipleRewardUI::Mult::Five},
                              {350.7f, MultipleRewardUI::Mult::Five}, {9.4f, MultipleRewardUI::Mult::Four},
                              {26.0f, MultipleRewardUI::Mult::Four},  {334.0f, MultipleRewardUI::Mult::Four},
                              {26.1f, MultipleRewardUI::Mult::Two},   {40.0f, MultipleRewardUI::Mult::Two},
                              {320.0f, MultipleRewardUI::Mult::Two}};
    for (const Sector& sector : sectors) {
        EXPECT_EQ(MultipleRewardUI::MultAt(sector.eulerZ), sector.mult) << sector.eulerZ;
    }
}

// The multiplier opened over a booted menu (its clock runs in real time).
class MultipleRewardUITest : public MenuTest {
protected:
    void TearDown() override {
        // Both switches are global and would otherwise carry over into later tests.
        AdDebugSetting::SetEnabled(false);
        engine::Application::SetIsEditor(false);
        MenuTest::TearDown();
    }
};

TEST_F(MultipleRewardUITest, TheButtonStopsTheArrowAndAWatchedAdvertisementPaysWhatItShows) {
    std::vector<bool> closes;
    engine::Ref<MultipleRewardUI> screen =
        MultipleRewardUI::Open([&closes](bool paid) { closes.push_back(paid); });
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->title->text().empty());
    // Lets the arrow run for a moment so that a multiplier has been chosen.
    RunSeconds(0.4);
    ASSERT_NE(screen->s_mult, MultipleRewardUI::Mult::None);
    EXPECT_EQ(screen->factorText->text(), std::to_string(static_cast<int>(screen->s_mult)) + " X");

    engine::Application::SetIsEditor(true);
    AdDebugSetting::SetEnabled(true); // the advertisement is watched
    const int32_t gold = GlobalData::localData->playerGold;
    screen->adBtn->onClick.Invoke();
    EXPECT_FALSE(screen->s_isUpdate) << "stopped";
    // Read after the click, since the arrow may have moved on since the label was checked.
    const MultipleRewardUI::Mult stopped = screen->s_mult;
    screen->adBtn->onClick.Invoke(); // ignored while the advertisement waits
    RunSeconds(0.2);
    EXPECT_TRUE(closes.empty()) << "the advertisement comes 0.5 s after the stop";
    ASSERT_TRUE(RunUntil([&closes] { return !closes.empty(); }, 1.0));
    EXPECT_EQ(closes, std::vector<bool>{true});
    // Each step of the multiplier is worth 600 coins, so a value of 4 pays 2400; the next line
    // expects the same sum in the store.
    EXPECT_EQ(GlobalData::localData->playerGold, gold + static_cast<int32_t>(stopped) * 600);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, 0), gold + static_cast<int32_t>(stopped) * 600);
}

TEST_F(MultipleRewardUITest, ARefusedAdvertisementSetsTheArrowMovingAndClosingPaysNothing) {
    std::vector<bool> closes;
    engine::Ref<MultipleRewardUI> screen =
        MultipleRewardUI::Open([&closes](bool paid) { closes.push_back(paid); });
    ASSERT_TRUE(screen);
    const int32_t gold = GlobalData::localData->playerGold;
    // Puts the screen by hand into the stopped state that a button press leaves, then reports a
    // refusal directly.
    screen->s_isUpdate = false;
    screen->OnAdEnd(false);
    EXPECT_TRUE(screen->s_isUpdate);
    screen->closeBtn->onClick.Invoke();
    screen->OnClose(); // a second close calls nobody
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(GlobalData::localData->playerGold, gold);
}

} // namespace
} // namespace game::testing_boot
