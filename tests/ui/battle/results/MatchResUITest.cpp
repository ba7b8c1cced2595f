/*
 * Opens the arena result after a lost team fight and checks that its coins are paid exactly once.
 * Payment can come from the timed second step or from leaving early, and whichever runs first must
 * stop the other. The tests count settlement lines in the log and compare the gold with the
 * balance taken in SetUp.
 */
#include "tests/battle/BattleFixture.h"

#include "platform/engine/system/Log.h"
#include "ui/battle/results/MatchResUI.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

// An idle team fight lost on side VB with six deaths: 200 - 6 x 2 x 5 = 140 coins.
class MatchResUITest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BattleData::InitData(LevelType::PVPTeam, 1, FactionType::VB);
        BattleData::Settlement.PlayerDeathCount = 6;
        // Taken before the screen opens, so a payment made too early would show up in the
        // difference.
        gold = Saved().playerGold;
        screen = engine::GameObject::Create("MatchResUI")->AddComponent<MatchResUI>();
        screen->InitMathchRes(GameOverState::TERWin,
                              [this](GameOverState state) { closes.push_back(state); });
    }
    // Counts captured log lines, which reveals a repeated settlement even if it paid nothing.
    int Settlements() const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.message.find("settlement: ") != std::string::npos;
        }));
    }

    engine::LogCapture log;
    engine::Ref<MatchResUI> screen;
    std::vector<GameOverState> closes;
    int32_t gold = 0;
};

TEST_F(MatchResUITest, ATapBeforeStepTwoSettlesOnTheWayOutAndOnlyOnce) {
    EXPECT_EQ(screen->result.goldCount, 140);
    RunSeconds(0.5);
    EXPECT_EQ(Settlements(), 0) << "the coins wait for the settlement";
    screen->OnNextCallback();
    EXPECT_EQ(Settlements(), 1);
    EXPECT_EQ(Saved().playerGold - gold, 140);
    EXPECT_EQ(Saved().Store().Load<int32_t>(LocalData::ZQ_PlayerGold), Saved().playerGold);
    EXPECT_EQ(closes, std::vector<GameOverState>{GameOverState::TERWin}) << "the state it was opened with";
    screen->OnNextCallback();
    // Runs past the two-second step, which must not pay again after the screen was left.
    RunSeconds(3.0);
    EXPECT_EQ(Settlements(), 1);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(MatchResUITest, StepTwoSettlesAfterTwoSecondsAndTheCloseDoesNotSettleAgain) {
    RunSeconds(2.2);
    EXPECT_EQ(Settlements(), 1);
    EXPECT_EQ(Saved().playerGold - gold, 140);
    screen->OnNextCallback();
    EXPECT_EQ(Settlements(), 1);
    EXPECT_EQ(Saved().playerGold - gold, 140);
}

} // namespace
} // namespace game::testing_battle
