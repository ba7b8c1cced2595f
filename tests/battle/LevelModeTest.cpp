/*
 * Plays the campaign and the tower through their mode objects and checks the rules each adds to a
 * battle: scoring, spawning, the player's death, round doors, the buff choice and the countdown.
 * Most cases start a battle and let simulated time spawn side T, then kill bots or hurt the player
 * and read the outcome from the settlement and the battle state. Where a rule can be reached
 * directly, the mode's own method is called and no fight is staged.
 */
#include "tests/battle/BattleFixture.h"

#include "battle/modes/MissionMode.h"
#include "battle/modes/PVPSkyscraperMode.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

class LevelModeTest : public BattleTest {
protected:
    // Fetched from the level control at each call, because a battle may replace its mode object. A
    // test that keeps the result shares ownership of that one mode.
    std::shared_ptr<LevelModeBase> Mode() const { return FPSLevelControl::Instance()->levelMode; }
    // Runs until side T has `count` bots alive.
    bool UntilLivingT(std::size_t count) {
        // The count is a lower limit, so a test that needs an exact number checks it afterwards.
        // The result has to be asserted, as the wait ends after 20 seconds either way.
        return RunUntil([count] { return LivingT().size() >= count; }, 20.0);
    }
};

TEST_F(LevelModeTest, TheCampaignScoresTenAKillTwentyAHeadShotAndWinsAtTheKillCount) {
    StartBattle(LevelType::Mission, 1); // kill count 5
    // Bots fight back while the test waits for its kills, and a dead player would end the battle
    // before the fifth one.
    FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    const SettlementData& settlement = BattleData::Settlement;
    for (int32_t kill = 0; kill < 5; ++kill) {
        // A body is immortal for its first 3 s in the campaign.
        ASSERT_TRUE(RunUntil([] { return !LivingT().empty() && Mortal(LivingT().front()); }, 20.0)) << kill;
        // Kills 0, 2 and 4 are head shots and 1 and 3 are not, which gives three at 20 and two at
        // 10, 80 in all.
        PlayerKills(LivingT().front(), kill % 2 == 0);
        if (kill < 4) {
            EXPECT_TRUE(BattleData::Mode.BattleIsActive());
        }
    }
    EXPECT_EQ(settlement.KillCount, 5);
    EXPECT_EQ(settlement.KillHeadshotCount, 3);
    EXPECT_EQ(settlement.KillTargetScore, 3 * 20 + 2 * 10);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::VBWin);
    EXPECT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), 5u) << "the player's kills for tasks";
}

TEST_F(LevelModeTest, TheCampaignKeepsSideTAtItsMaximumAliveUntilItsTotalIsSpent) {
    StartBattle(LevelType::Mission, 1); // 7 in all, 3 at once, 2 s apart
    FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    ASSERT_TRUE(UntilLivingT(3));
    // Four seconds are two spawn intervals, so a fourth bot would have had time to appear beside
    // the three.
    RunSeconds(4.0);
    EXPECT_EQ(LivingT().size(), 3u) << "no more than the maximum";
    PlayerKills(LivingT().front(), false);
    EXPECT_EQ(LivingT().size(), 2u);
    ASSERT_TRUE(UntilLivingT(3)) << "refilled after a loss";
    // Three bots filled the side and one replaced the loss. The total counts spawns, not the
    // living, so it reads 4 while 3 are alive.
    EXPECT_EQ(BattleData::Settlement.TCountTotal, 4);
}

TEST_F(LevelModeTest, ThePlayersDeathAsksForTheContinueOnceHoweverManyHitsFollow) {
    StartBattle(LevelType::Mission, 1);
    // The hit below is signed with the id of a living bot, so at least one must have spawned.
    ASSERT_TRUE(UntilLivingT(1));
    kit::DamageInfo lethal; // a bot's burst
    lethal.value = 10000;
    lethal.attacker =
        kit::Attacker::Body(LivingT().front()->GetInstanceID(), static_cast<int32_t>(FactionType::T));
    FPSPlayerControl::Instance()->playerHealthMgr->TakeDamage(lethal);
    ASSERT_TRUE(FPSPlayerControl::Instance()->playerHealthMgr->isDead());
    EXPECT_EQ(screens.Count("ConfirmUI"), 1);
    const engine::Ref<engine::GameObject> ragdoll = FPSPlayerControl::Instance()->player3rdObj;
    EXPECT_TRUE(ragdoll) << "the body left where the player died";
    // Set back by hand, since the pending result would otherwise block the second hit and the test
    // would pass without reaching the rule of one death per life.
    BattleData::Mode.state = GameOverState::Gameing; // a late hit while the offer is open
    kit::DamageInfo hit;
    hit.value = 10;
    FPSPlayerControl::Instance()->playerHealthMgr->TakeDamage(hit);
    EXPECT_EQ(FPSPlayerControl::Instance()->player3rdObj, ragdoll) << "handled once per life";
}

TEST_F(LevelModeTest, ARoundsDoorsCountItsEntriesAgainstTheDeathsOfItsBots) {
    StartBattle(LevelType::Mission, 1);
    auto campaign = std::static_pointer_cast<MissionMode>(Mode());
    // Two entries for round 2 make a count of 2 under a single key. Each death check takes one
    // off, so the count goes from 2 to 1, and the second check removes the key.
    campaign->AddToTriggerRound(2);
    campaign->AddToTriggerRound(2);
    campaign->AddToTriggerRound(-1); // no round
    EXPECT_EQ(campaign->triggerActionMap.size(), 1u);
    campaign->CheckTriggerRound(2);
    EXPECT_EQ(campaign->triggerActionMap.at(2), 1);
    campaign->CheckTriggerRound(2);
    EXPECT_FALSE(campaign->triggerActionMap.contains(2)) << "opened at the second death";
}

TEST_F(LevelModeTest, TheTowerFloorStartsWhenTheBuffChoiceClosesUnlessTheBattleWasSwitchedOffMeanwhile) {
    Saved().SaveFloor(1);
    StartBattle(LevelType::Skyscraper, 1);
    ASSERT_EQ(screens.Count("BattleBuffUI"), 1);
    auto tower = Mode();
    // The choice opened with the battle, and its close callback is still waiting. Called after the
    // switch-off, it must find the mode disabled and start nothing.
    tower->DisabledLevel(); // the battle ended while the choice was open
    screens.buffClose();
    RunSeconds(3.0);
    EXPECT_FALSE(tower->isSpawningT);
    EXPECT_TRUE(LivingT().empty());

    tower->EnabledLevel();
    // Switching the mode on again offers the choice a second time. Spawning starts within the
    // close call itself, as no frame runs before the check.
    ASSERT_EQ(screens.Count("BattleBuffUI"), 2);
    screens.buffClose();
    EXPECT_TRUE(tower->isSpawningT);
    EXPECT_TRUE(UntilLivingT(1));
}

TEST_F(LevelModeTest, TheTowerIsLostOnTimeAndAHostageOfThePlayersSideCostsGold) {
    Saved().SaveFloor(1);
    StartBattle(LevelType::Skyscraper, 1);
    auto tower = std::static_pointer_cast<PVPSkyscraperMode>(Mode());
    Saved().SaveGold(60, false);
    // The hostage's death is reported with the player's own side. False means that the battle goes
    // on, and the cost, which uses up the 60 gold, stops at zero.
    EXPECT_FALSE(tower->CheckGameOver(FactionType::VB, false, "Hostage"));
    EXPECT_EQ(Saved().playerGold, 0) << "never below zero";
    EXPECT_EQ(BattleData::Settlement.KillCount, 0) << "not a kill";
    tower->CheckCountdownOver();
    EXPECT_EQ(BattleData::Mode.state, GameOverState::TERWin);
}

} // namespace
} // namespace game::testing_battle
