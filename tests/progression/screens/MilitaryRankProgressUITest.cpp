/*
 * Shows the rank popup for a battle's kills and lets its bar run until it may be closed. The kills
 * must be in the save before Show is called, since the popup counts back from the saved total by
 * the number it is given.
 */
#include "progression/screens/MilitaryRankProgressUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// A booted game at its menu; the shipped ranks start at 0, 10, 35, ... and the 20th at 2755
// kills, spanning 295 more.
using MilitaryRankProgressUITest = MenuTest;

TEST_F(MilitaryRankProgressUITest, ABattleLiftingTheRankTwiceRunsTheBarThroughBothAndClosesByItself) {
    GlobalData::localData->AddKillCount(5);
    GlobalData::localData->AddKillCount(30); // 35 kills: rank 3
    int closed = 0;
    // 35 kills in total less the 30 of this battle start the bar at 5, so rank 1 at 5/10. It then
    // crosses 10 and 35, two rank-ups, and ends at 0 of rank 3's 40.
    engine::Ref<MilitaryRankProgressUI> popup = MilitaryRankProgressUI::Show(30, [&closed] { ++closed; });
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->levelText1->text(), "Lv.1");
    EXPECT_EQ(popup->progressText->text(), "5/10");
    // The final texts are read only once closeAble is set, when the bar has stopped moving.
    ASSERT_TRUE(RunUntil([&popup] { return popup->closeAble; }, 3.0));
    EXPECT_EQ(popup->levelUps, 2);
    EXPECT_EQ(popup->levelText1->text(), "Lv.3");
    EXPECT_EQ(popup->progressText->text(), "0/40");
    ASSERT_TRUE(RunUntil([&closed] { return closed == 1; }, 2.0)) << "closes itself after its delay";
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(MilitaryRankProgressUITest, PastTheLastRankTheBarStopsFull) {
    // The last rank ends at 2755 + 295 = 3050, so 3100 overshoots it by 50 and the shown progress
    // is held at 295. Less 200, the bar starts at 2900, already inside rank 20.
    GlobalData::localData->AddKillCount(3100);
    engine::Ref<MilitaryRankProgressUI> popup = MilitaryRankProgressUI::Show(200, nullptr);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(RunUntil([&popup] { return popup->closeAble; }, 3.0));
    EXPECT_EQ(popup->levelText1->text(), "Lv.20");
    EXPECT_EQ(popup->levelText2->text(), "") << "no rank after the last";
    EXPECT_FLOAT_EQ(popup->slider->value(), 1.0f);
    EXPECT_EQ(popup->progressText->text(), "295/295");
}

} // namespace
} // namespace game::testing_boot
