/*
 * Checks how a finished battle is turned into gold, stars, crowns, weapon energy and tower floors.
 * Each mode starts from BattleData. Campaign and arena first compute a result and then settle it
 * into the saved game, while SettleTower does both in one call. The helpers set up a campaign end,
 * settle it and return the gold gained, so the tests compare differences instead of absolute
 * balances. Expected sums are built from the loaded constants, which keeps most checks valid when
 * the content is tuned. Progress saved by one settlement stays for the next one in the same test,
 * and several tests depend on that.
 */
#include "tests/battle/BattleFixture.h"

#include "data/config/Config.h"
#include "data/config/GameConstDefine.h"
#include "data/config/TowerRewardDefine.h"
#include "data/config/WeaponsDefine.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/system/Log.h"
#include "ui/battle/results/BattleResSettlement.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <array>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

class BattleResSettlementTest : public BattleTest {
protected:
    static const GameConstDefine& Pay() { return *GlobalData::constData; }
    // Builds a new rules object over the same saved game each time, so every call sees the state
    // left by the last settlement.
    static FPSWeaponStateRules Rules() {
        return FPSWeaponStateRules(Saved(), *GlobalData::tableData, *GlobalData::assets->weaponData);
    }
    // Campaign level 1 ended with these counts; the score reaches `stars` star targets (3 and
    // `crown` reach the crown's).
    static void EndCampaign(int32_t kills, int32_t headshots, int32_t stars, bool crown, int32_t countdown) {
        BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
        SettlementData& s = BattleData::Settlement;
        s.KillCount = kills;
        s.KillHeadshotCount = headshots;
        s.LevelStar1Score = 10;
        s.LevelStar2Score = 20;
        s.LevelStar3Score = 30;
        s.LevelCrownScore = 40;
        // With stars = 2 the score is 20, which meets the targets 10 and 20 but not 30. With crown
        // set it is 40 whatever stars says.
        s.KillTargetScore = crown ? 40 : stars * 10;
        s.PvpCountdown = countdown;
    }
    // Computes, settles and returns the change in gold. The copy in out is taken after settling,
    // so it includes whatever SettleCampaign writes into the result.
    static int32_t Settle(GameOverState state, CampaignResult* out = nullptr) {
        const int32_t before = Saved().playerGold;
        CampaignResult result = BattleResSettlement::ComputeCampaign(state);
        BattleResSettlement::SettleCampaign(result);
        if (out != nullptr) {
            *out = result;
        }
        return Saved().playerGold - before;
    }
    // A headshot is paid on top of its kill: 3 kills with 1 headshot give three kill rewards and
    // one headshot reward.
    static int32_t KillPay(int32_t kills, int32_t headshots) {
        return kills * Pay().KillReward + headshots * Pay().HeadshotReward;
    }
};

TEST_F(BattleResSettlementTest, ALossPaysKillsAndHeadShotsOnlyAndSettlesNoStars) {
    engine::LogCapture log;
    // Score and countdown would earn three stars and the crown, so the lost state alone accounts
    // for the zeros below.
    EndCampaign(3, 1, 3, true, 60);
    CampaignResult result;
    EXPECT_EQ(Settle(GameOverState::TERWin, &result), KillPay(3, 1));
    EXPECT_EQ(result.stars, 0);
    EXPECT_EQ(result.currGetStar, (std::array<bool, 3>{}));
    EXPECT_FALSE(result.currGetCrown);
    EXPECT_FALSE(result.isShowWeaponAni);
    EXPECT_EQ(Saved().levelStarState[1].starCount, 0);
    EXPECT_TRUE(log.Contains("settlement: stars 0 gold"));
}

TEST_F(BattleResSettlementTest, FirstTimeStarRewardsArePaidOnceAndOnlyForTheNewStars) {
    EndCampaign(2, 0, 2, false, 60);
    EXPECT_EQ(Settle(GameOverState::VBWin), KillPay(2, 0) + Pay().Star1Rewrad + Pay().Star2Rewrad);
    // The second run finds both stars already saved, so kill pay is all that remains; the third
    // run adds the third star's reward alone.
    EndCampaign(2, 0, 2, false, 60); // the same stars again
    EXPECT_EQ(Settle(GameOverState::VBWin), KillPay(2, 0));
    EndCampaign(2, 0, 3, false, 60); // one star better
    EXPECT_EQ(Settle(GameOverState::VBWin), KillPay(2, 0) + Pay().Star3Rewrad);
    EXPECT_EQ(Saved().levelStarState[1].starCount, 3);
}

TEST_F(BattleResSettlementTest, TheCrownNeedsTheCountdownStillRunning) {
    // The score of 40 meets the crown target; the countdown of 0 is what withholds the crown.
    EndCampaign(0, 0, 3, true, 0); // the clock ran out
    CampaignResult result;
    EXPECT_EQ(Settle(GameOverState::VBWin, &result),
              Pay().Star1Rewrad + Pay().Star2Rewrad + Pay().Star3Rewrad);
    EXPECT_FALSE(result.currGetCrown);
    EXPECT_FALSE(Saved().levelStarState[1].isCrown);

    EndCampaign(0, 0, 3, true, 1); // again with a second left
    // There are no kills in this run, so the crown reward is the whole gain.
    EXPECT_EQ(Settle(GameOverState::VBWin, &result), Pay().CrownReward) << "the stars were paid before";
    EXPECT_TRUE(Saved().levelStarState[1].isCrown);
}

TEST_F(BattleResSettlementTest, TheFirstStarFeedsTheNextLockedGunAndUnlocksAndEquipsItAtItsCost) {
    // The gun is looked up before any settlement, because unlocking it changes which one is next.
    const FPSShooterWeaponType gun = Rules().GetCurrentLockWeapon();
    ASSERT_NE(gun, FPSShooterWeaponType::None);
    const WeaponsDefine& row = *Rules().GetWeaponDefine(gun);
    // If one star paid for the whole gun, the first step below would already unlock it and the two
    // cases could not be told apart.
    ASSERT_LT(row.EnergyReward, row.UnlockEnergyCost) << "content: one star does not unlock a gun";

    EndCampaign(0, 0, 1, false, 60);
    CampaignResult result;
    Settle(GameOverState::VBWin, &result);
    EXPECT_TRUE(result.isShowWeaponAni);
    EXPECT_FALSE(result.isUnlockWeapon);
    EXPECT_EQ(Rules().GetWeaponState(gun).energy, row.EnergyReward);
    EXPECT_FALSE(Rules().GetWeaponIsUnlock(gun));

    Saved().levelStarState[1] = FPSStarState{}; // level 1 afresh, the gun one star short of its cost
    // One below the cost, so any positive reward crosses the line.
    Rules().GetWeaponState(gun).SetEnergy(row.UnlockEnergyCost - 1);
    // The campaign end set up earlier still stands in BattleData; just the saved star and the
    // energy were changed.
    Settle(GameOverState::VBWin, &result);
    EXPECT_TRUE(result.isUnlockWeapon);
    // The target stops at the cost: the energy held was cost - 1 and the reward may exceed the one
    // point needed, yet the bar ends at exactly 1.0.
    EXPECT_EQ(result.weaponPrgsTargetCount, row.UnlockEnergyCost);
    EXPECT_FLOAT_EQ(result.weaponPrgsTargetMax, 1.0f);
    EXPECT_TRUE(Rules().GetWeaponIsUnlock(gun));
    EXPECT_TRUE(Rules().GetWeaponIsEquip(gun));

    EndCampaign(0, 0, 1, false, 60); // no first star: no energy step
    Settle(GameOverState::VBWin, &result);
    EXPECT_FALSE(result.isShowWeaponAni);
}

TEST_F(BattleResSettlementTest, TheCampaignPayAndTheSettlementAreOneTransaction) {
    EndCampaign(4, 0, 1, false, 60);
    engine::SaveStore& disk = Saved().Store();
    const int32_t gold = disk.Load<int32_t>(LocalData::ZQ_PlayerGold, 0);
    const int32_t level = disk.Load<int32_t>(LocalData::ZQ_CurrentLevel, 0);
    {
        // The settlement runs inside this outer transaction, so its own writes must not become
        // final first. Leaving the block without a commit drops them all, which is why the store
        // is read after the closing brace.
        engine::SaveStore::Transaction outer(Saved().Store()); // left without a commit
        CampaignResult result = BattleResSettlement::ComputeCampaign(GameOverState::VBWin);
        BattleResSettlement::SettleCampaign(result);
    }
    EXPECT_EQ(disk.Load<int32_t>(LocalData::ZQ_PlayerGold, 0), gold) << "a failed end writes no gold";
    EXPECT_EQ(disk.Load<int32_t>(LocalData::ZQ_CurrentLevel, 0), level) << "and no level";
}

// Arena pay is a base plus kills, with a death term that counts double on a loss and a floor at
// zero.
TEST_F(BattleResSettlementTest, ArenaCoinsFollowKillsDeathsAndTheResultAndAreNeverNegative) {
    struct Row {
        const char* name;
        int32_t kills, deaths;
        bool won;
    };
    for (const Row& row : std::vector<Row>{{"an idle loss", 0, 6, false},
                                           {"an idle win", 0, 6, true},
                                           {"a busy win", 5, 2, true},
                                           {"a hopeless loss", 0, 40, false}}) {
        BattleData::InitData(LevelType::PVPTeam, 1, FactionType::VB);
        BattleData::Settlement.PvpPlayerKillCount = row.kills;
        BattleData::Settlement.PlayerDeathCount = row.deaths;
        const int32_t before = Saved().playerGold;
        const ArenaResult result =
            BattleResSettlement::ComputeArena(row.won ? GameOverState::VBWin : GameOverState::TERWin);
        // The death reward is added, so it has to be negative to cost coins. With a base of 200
        // and -5 per death, six deaths leave 170 on a win and 140 on a loss, and forty on a loss
        // would give -200, which becomes 0.
        const int32_t expected = std::max(0, Pay().PVPRewardBase + row.kills * Pay().PVPKillReward +
                                                 row.deaths * (row.won ? 1 : 2) * Pay().PVPDeadthReward);
        EXPECT_EQ(result.goldCount, expected) << row.name;
        BattleResSettlement::SettleArena(result);
        EXPECT_EQ(Saved().playerGold - before, expected) << row.name;
    }
    // Pins the constants themselves, since the expected values above would follow a change in them
    // unnoticed.
    EXPECT_EQ(std::max(0, Pay().PVPRewardBase + 6 * 2 * Pay().PVPDeadthReward), 140) << "content";
}

TEST_F(BattleResSettlementTest, ThePlayerOnSideTLosesWhenVBWinsAndTheRowsAreRankedByKillsThenDeaths) {
    BattleData::InitData(LevelType::PVPTeam, 1, FactionType::T);
    BattleData::Settlement.PvpPlayerKillCount = 2;
    BattleData::Settlement.PlayerDeathCount = 1; // behind B's equal kills with no death
    // Each record holds kills, deaths, name and a flag. The player is in neither map; ComputeArena
    // has to add his row.
    MatchData::vbKDDatas = {{"A", {3, 1, "A", false}}, {"B", {2, 0, "B", false}}};
    MatchData::tKDDatas = {{"C", {2, 4, "C", true}}};
    const ArenaResult result = BattleResSettlement::ComputeArena(GameOverState::VBWin);
    // The state names the winning side, so VBWin is a defeat for a player on T.
    EXPECT_EQ(result.matchRes, LogLevelResult::failure);
    std::vector<std::string> order;
    for (const MatchKDData& record : result.allKDs) {
        order.push_back(record.name + ":" + std::to_string(record.order));
    }
    const std::string player = Saved().playerName;
    // A leads with 3 kills. The other three have 2 each, so deaths decide: B with 0, the player
    // with 1, C with 4.
    EXPECT_EQ(order, (std::vector<std::string>{"A:1", "B:2", player + ":3", "C:4"}));
    ASSERT_EQ(result.redKDs.size(), 2u);
    EXPECT_EQ(result.redKDs[0].name, player) << "the player's row joins his own side";
    EXPECT_EQ(result.blueKDs.size(), 2u);
}

TEST_F(BattleResSettlementTest, TowerRewardsAreThoseOfTheFloorFoughtPaidWithItsAdvanceAndCappedAtSix) {
    Saved().SaveFloor(3);
    BattleData::InitData(LevelType::Skyscraper, 3, FactionType::VB);
    const int32_t gold = Saved().playerGold;
    TowerResult result = BattleResSettlement::SettleTower(GameOverState::VBWin);
    EXPECT_EQ(result.floor, 3);
    const TowerRewardDefine& floor3 = *GlobalData::tableData->GetTowerRewardByID(3);
    ASSERT_EQ(result.rewards.size(), floor3.Round1Rewards.size());
    // The floor number moves on during settling, so reading the rewards after that step would pay
    // the wrong row.
    EXPECT_EQ(Saved().playerGold - gold, floor3.Round1Values[0]) << "floor 3's gold, not floor 4's";
    EXPECT_EQ(Saved().currFloor, 4);

    // A row of seven: the seventh is neither listed nor paid.
    TowerRewardDefine& row = const_cast<TowerRewardDefine&>(*GlobalData::tableData->GetTowerRewardByID(4));
    // The table is shared by later tests, so the whole row is kept here and put back after the
    // settlement.
    const TowerRewardDefine kept = row;
    static const std::array<GoodsType, 7> goods{GoodsType::Gold, GoodsType::Gold, GoodsType::Gold,
                                                GoodsType::Gold, GoodsType::Gold, GoodsType::Gold,
                                                GoodsType::Gold};
    static const std::array<int32_t, 7> counts{1, 1, 1, 1, 1, 1, 1000};
    row.Round1Rewards = goods;
    row.Round1Values = counts;
    BattleData::InitData(LevelType::Skyscraper, 4, FactionType::VB);
    const int32_t before = Saved().playerGold;
    result = BattleResSettlement::SettleTower(GameOverState::VBWin);
    row = kept;
    EXPECT_EQ(result.rewards.size(), BattleResSettlement::TowerRewardSlots);
    // Six slots of 1 coin make 6; paying the seventh as well would make 1006.
    EXPECT_EQ(Saved().playerGold - before, 6);

    // The floor is read from the save, so the losing battle is fought on the one the player
    // currently stands on.
    const int32_t floor = Saved().currFloor; // a loss pays nothing and stays
    BattleData::InitData(LevelType::Skyscraper, floor, FactionType::VB);
    const int32_t atLoss = Saved().playerGold;
    BattleResSettlement::SettleTower(GameOverState::TERWin);
    EXPECT_EQ(Saved().playerGold, atLoss);
    EXPECT_EQ(Saved().currFloor, floor);
}

TEST_F(BattleResSettlementTest, TheLastFloorStillPaysAndStaysTheLast) {
    const int32_t last = GlobalData::assets->levelData->SkyscraperLevelMax;
    Saved().SaveFloor(last);
    BattleData::InitData(LevelType::Skyscraper, last, FactionType::VB);
    const int32_t gold = Saved().playerGold;
    BattleResSettlement::SettleTower(GameOverState::VBWin);
    EXPECT_GT(Saved().playerGold, gold);
    // A win normally moves the player one floor up; at the top the number has to stay, since there
    // is no floor above it.
    EXPECT_EQ(Saved().currFloor, last);
}

} // namespace
} // namespace game::testing_battle
