/*
 * Checks the mode panel of the battle display for each kind of match: campaign, team fight,
 * rounds, zombies and bomb. A test fills in the level data and the settlement counts first and
 * then sends the redraw event, because the event names only the mode and the panel takes the
 * numbers from that shared data. The zombie share and the fuse beeps also depend on what the panel
 * remembers between events, so the order of steps matters there.
 */
#include "ui/battle/display/LevelInfoUI.h"

#include "battle/MatchData.h"
#include "tests/ui/battle/display/DisplayFixture.h"

namespace game::testing_fixture {
namespace {

class ModePanelTest : public DisplayTest {
protected:
    LevelInfoUI& panel() { return *display->levelInfo; }
    void Redraw(LevelType mode) { vp_GlobalEvent<LevelType>::Send("BATTLE_UpdateLevelModeUI", mode); }
    // Looks at the whole chain of parents, so an object that is switched on under a hidden root
    // still counts as off.
    static bool On(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
    template <class W> static bool On(const engine::Ref<W>& widget) {
        return widget->gameObject()->activeInHierarchy();
    }
};

TEST_F(ModePanelTest, TheCampaignShowsKillsAgainstTheTargetAndTheCrownTimer) {
    // 12 kills of 30 fill the slider to 0.4, and 75 seconds read as 01:15.
    BattleData::Mode.LevelData.killCount = 30;
    BattleData::Settlement.KillCount = 12;
    BattleData::Settlement.PvpCountdown = 75;
    Redraw(LevelType::Mission);
    EXPECT_EQ(panel().KillCount->text(), "12/30");
    EXPECT_NEAR(panel().killSlider->value(), 0.4f, 1e-5f);
    EXPECT_EQ(panel().crownTxt->text(), "01:15");
    EXPECT_TRUE(On(panel().crownLight));
    EXPECT_FALSE(On(panel().pvpRoot));
    // At zero the lit crown gives way to the grey one, and the timer stays on view as 00:00.
    BattleData::Settlement.PvpCountdown = 0;
    Redraw(LevelType::Mission);
    EXPECT_EQ(panel().crownTxt->text(), "00:00");
    EXPECT_TRUE(On(panel().crownGray));
    EXPECT_FALSE(On(panel().crownLight));
}

TEST_F(ModePanelTest, ATeamFightShowsBothSidesKillsAgainstTheTarget) {
    Open(LevelType::PVPTeam);
    // Both bars are measured against this same target: 10 / 40 gives 0.25 and 30 / 40 gives 0.75.
    BattleData::Mode.LevelData.killCount = 40;
    BattleData::Settlement.PvpVBKillCount = 10;
    BattleData::Settlement.PvpTKillCount = 30;
    BattleData::Settlement.PvpCountdown = 300;
    Redraw(LevelType::PVPTeam);
    EXPECT_EQ(panel().blueCount->text(), "10");
    EXPECT_EQ(panel().redCount->text(), "30");
    EXPECT_EQ(panel().targetCount->text(), "40");
    EXPECT_EQ(panel().targetTime->text(), "05:00");
    EXPECT_NEAR(panel().blueProgress->value(), 0.25f, 1e-5f);
    EXPECT_NEAR(panel().redProgress->value(), 0.75f, 1e-5f);
    EXPECT_TRUE(On(panel().defanceCamp)) << "the player is on side VB";
    EXPECT_FALSE(On(panel().scoreRoot));
}

TEST_F(ModePanelTest, RoundsColourTheFirstPipsOfEachSideByItsDead) {
    Open(LevelType::PVPElimination);
    BattleData::Mode.LevelData.vbCountMax = 5;
    BattleData::Mode.LevelData.tCountMax = 5;
    // Kills by side T are deaths on side VB, so with 5 fighters the blue count reads 5 - 2 = 3 and
    // the first two blue pips turn dead. Side VB has no kills, so the red pips all keep their
    // normal colour.
    BattleData::Settlement.PvpTKillCount = 2; // two of side VB killed
    BattleData::Settlement.VBWinRound = 1;
    BattleData::Settlement.TWinRound = 2;
    Redraw(LevelType::PVPElimination);
    for (size_t i = 0; i < panel().blueList.size(); ++i) {
        EXPECT_EQ(panel().blueList[i]->color, i < 2 ? panel().blueColorDead : panel().blueColorNormal) << i;
        EXPECT_EQ(panel().redList[i]->color, panel().redColorNormal) << i;
    }
    EXPECT_EQ(panel().blueCount->text(), "3");
    // In this mode the field that shows the clock in a team fight shows rounds won, with side VB
    // first.
    EXPECT_EQ(panel().targetTime->text(), "1 : 2");
    EXPECT_TRUE(On(panel().scoreRoot));
}

TEST_F(ModePanelTest, TheZombieAttackShareStartsAgainWhenAHumanJoins) {
    Open(LevelType::PVPZombie);
    struct Step {
        int32_t humans;
        const char* attack;
    };
    // Each human lost adds 50 percent: from 8 down to 7 gives 50, and down to 5 gives 3 × 50 =
    // 150. A rise from 5 to 6 makes 6 the new starting count, so the share is 0 again although two
    // of the first eight are still missing.
    const Step steps[] = {{8, "0%"}, {7, "50%"}, {5, "150%"}, {6, "0%"}};
    for (const Step& step : steps) {
        BattleData::Settlement.ZombieModePersonCount = step.humans;
        Redraw(LevelType::PVPZombie);
        EXPECT_EQ(panel().zombieAttackProgress->text(), step.attack) << step.humans;
        EXPECT_EQ(panel().blueCount->text(), std::to_string(step.humans));
    }
    EXPECT_TRUE(On(panel().zombieIcon));
    EXPECT_FALSE(On(panel().targetCount));
}

TEST_F(ModePanelTest, TheFuseBeepsFasterAsItRunsDownAndNotAfterItEnds) {
    Open(LevelType::PVPBlasting);
    // The beeps depend on this state as well as on the countdown event; they stop further down
    // when it changes to None.
    FPSTimeBombControl::Instance()->currentBombState = TimeBombState::Settlement;
    struct Row {
        int32_t seconds;
        float interval;
        engine::Color colour;
    };
    // The limits belong to the faster step: 21 is still white and slow, 20 is already yellow and
    // 10 already red.
    const Row rows[] = {{21, 2.0f, engine::Color::white()},
                        {20, 1.5f, engine::Color::yellow()},
                        {10, 0.7f, engine::Color::red()}};
    for (const Row& row : rows) {
        vp_GlobalEvent<int32_t>::Send("MODE_BombCountDown", row.seconds);
        EXPECT_TRUE(On(panel().timeRoot));
        EXPECT_EQ(panel().countDownTime->text(), std::to_string(row.seconds));
        EXPECT_EQ(panel().countDownTime->color, row.colour) << row.seconds;
        const int32_t before = panel().beepCount();
        // Runs three intervals and a little more, for example 0.7 × 3 + 0.1 = 2.2 s at the end.
        // One beep either way is allowed, since the timer may be part of the way through an
        // interval when the row starts.
        driver.RunSeconds(row.interval * 3.0 + 0.1);
        // A beep, then the interval counted up again before the next.
        EXPECT_NEAR(panel().beepCount() - before, 3, 1) << row.seconds;
        EXPECT_FLOAT_EQ(panel().beepInterval(), row.interval);
    }
    FPSTimeBombControl::Instance()->currentBombState = TimeBombState::None; // exploded
    const int32_t before = panel().beepCount();
    // Three seconds is longer than even the slowest interval of 2 s, so a timer still running
    // would be heard.
    driver.RunSeconds(3.0);
    EXPECT_EQ(panel().beepCount(), before) << "no beeps once the fuse has ended";
    vp_GlobalEvent<int32_t>::Send("MODE_BombCountDown", 0);
    EXPECT_FALSE(On(panel().timeRoot));
}

} // namespace
} // namespace game::testing_fixture
