/*
 * Checks the match bookkeeping without starting a battle: MatchData builds the roster, and the
 * tests then hand it hits as if somebody had died. A hit names its killer through the attacker,
 * and BindBody links a body id to a bot's name so that the kill can be booked. Kills and deaths
 * land in the records of each side and in the settlement, both static, so a test sets them up
 * afresh before it counts.
 */
#include "tests/battle/BattleFixture.h"

#include "battle/MatchData.h"
#include "core/framework/utils/EnumNames.h"
#include "data/config/Config.h"

#include <iterator>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

class MatchDataTest : public BattleTest {};

TEST_F(MatchDataTest, TheRosterFillsBothSidesLessThePlayer) {
    struct Row {
        PVPMatchMode mode;
        FactionType player;
        std::size_t t;
        std::size_t vb;
    };
    for (const Row& row : std::vector<Row>{{PVPMatchMode::FiveVFive, FactionType::VB, 5, 4},
                                           {PVPMatchMode::FiveVFive, FactionType::T, 4, 5},
                                           {PVPMatchMode::OneVOne, FactionType::VB, 1, 0}}) {
        MatchData::InitData(row.mode, SceneType::GameMain, LevelType::PVPTeam, row.player);
        // The player takes one place on his own side: five against five with a VB player needs 5
        // bots for T and 4 for VB, and one against one leaves VB with none.
        EXPECT_EQ(MatchData::tKDDatas.size(), row.t);
        EXPECT_EQ(MatchData::vbKDDatas.size(), row.vb);
        EXPECT_EQ(MatchData::deathT.size(), row.t) << "every bot starts in its side's queue";
    }
}

TEST_F(MatchDataTest, ABotsTableTooShortForTheMatchIsRefusedWithTheTablesName) {
    MatchData::InitData(PVPMatchMode::ThreeVThree, SceneType::GameMain, LevelType::PVPTeam, FactionType::VB);
    // A copy, not a reference, so the size check at the end compares with the roster as it was
    // before the refused call.
    const auto before = MatchData::tKDDatas;
    // Three against three less the player needs 3 + 2 = 5 bots, so four rows are one too few. The
    // length must be checked before the old roster is touched, or the last check fails.
    GlobalData::tableData->Bots.resize(4);
    try {
        MatchData::InitData(PVPMatchMode::ThreeVThree, SceneType::GameMain, LevelType::PVPTeam,
                            FactionType::VB);
        FAIL() << "a roster of 5 from 4 rows";
    } catch (const MatchRosterError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Bots\""), std::string::npos) << error.what();
    }
    EXPECT_EQ(MatchData::tKDDatas.size(), before.size()) << "the last roster is kept";
}

TEST_F(MatchDataTest, KillCreditFollowsTheAttackerWhateverThePlayerIsCalled) {
    MatchData::InitData(PVPMatchMode::FiveVFive, SceneType::GameMain, LevelType::PVPTeam, FactionType::VB);
    const std::string tBot = MatchData::tKDDatas.begin()->first;
    const std::string vbBot = MatchData::vbKDDatas.begin()->first;
    Saved().SavePlayerName(vbBot); // the player takes a teammate's name
    // Body 501 now stands for the bot whose name the player also carries. Both hits below show
    // that same name, and only the attacker tells them apart.
    MatchData::BindBody(501, vbBot);
    BattleData::Settlement = {};

    kit::DamageInfo byPlayer;
    byPlayer.damageType = vbBot;
    byPlayer.attacker = kit::Attacker::Player();
    MatchData::CheckSettlementData(FactionType::T, byPlayer, tBot);
    EXPECT_EQ(BattleData::Settlement.PvpPlayerKillCount, 1);
    EXPECT_EQ(MatchData::vbKDDatas[vbBot].killCount, 0) << "the bot of that name did not kill";

    kit::DamageInfo byBot;
    byBot.damageType = vbBot;
    byBot.attacker = kit::Attacker::Body(501, static_cast<int32_t>(FactionType::VB));
    MatchData::CheckSettlementData(FactionType::T, byBot, tBot);
    EXPECT_EQ(BattleData::Settlement.PvpPlayerKillCount, 1);
    EXPECT_EQ(MatchData::vbKDDatas[vbBot].killCount, 1);
    // The side's total takes both kills, the player's and the bot's, while each is booked to its
    // own record. The same bot died twice, so its deaths stand at 2.
    EXPECT_EQ(BattleData::Settlement.PvpVBKillCount, 2);
    EXPECT_EQ(MatchData::tKDDatas[tBot].deathCount, 2);
    EXPECT_EQ(MatchData::deathT.back(), tBot) << "queued again after each death";

    kit::DamageInfo trap;
    trap.attacker = kit::Attacker::Hazard();
    MatchData::CheckSettlementPlayerData(trap);
    EXPECT_EQ(BattleData::Settlement.PlayerDeathCount, 0) << "a trap credits nobody";
}

// In the free-for-all a soldier may kill a teammate, and the player may die of one: the kill goes
// to the killer's record and its side's total. In the team modes such a kill is nobody's.
TEST_F(MatchDataTest, ASameSideKillIsTheKillersOnlyInTheFreeForAll) {
    // The expected credit is written as a number so that it can serve as the count itself: 1 where
    // a kill of one's own side is booked, 0 where it is not.
    struct Row {
        LevelType mode;
        FactionType player;
        int32_t credited;
    };
    for (const Row& row :
         {Row{LevelType::PVPPersonal, FactionType::VB, 1}, Row{LevelType::PVPPersonal, FactionType::T, 1},
          Row{LevelType::PVPTeam, FactionType::VB, 0}}) {
        SCOPED_TRACE(EnumName(row.mode) + " player " + EnumName(row.player));
        MatchData::InitData(PVPMatchMode::FiveVFive, SceneType::GameMain, row.mode, row.player);
        BattleData::InitData(row.mode, 1, row.player);
        // The rows share the static settlement, so it is cleared for each. Left alone, the second
        // row would start from the kills of the first.
        BattleData::Settlement = {};
        SettlementData& settlement = BattleData::Settlement;
        // Builds a hit by the named bot and binds the body id to that name first, since the credit
        // is looked up through the id. Each call uses a new id, so no binding replaces another.
        const auto by = [](int32_t body, const std::string& name, FactionType side) {
            MatchData::BindBody(body, name);
            kit::DamageInfo hit;
            hit.damageType = name;
            hit.attacker = kit::Attacker::Body(body, static_cast<int32_t>(side));
            return hit;
        };

        auto& ts = MatchData::tKDDatas;
        const std::string killer = ts.begin()->first;
        const std::string victim = std::next(ts.begin())->first;
        MatchData::CheckSettlementData(FactionType::T, by(601, killer, FactionType::T), victim);
        EXPECT_EQ(ts[killer].killCount, row.credited);
        EXPECT_EQ(settlement.PvpTKillCount, row.credited) << "the killer's side";
        EXPECT_EQ(settlement.PvpVBKillCount, 0);
        EXPECT_EQ(ts[victim].deathCount, 1) << "a death either way";

        // Killer and victim are the same bot here. Even the free-for-all gives no kill for that,
        // so the side's total stays where the first kill left it.
        MatchData::CheckSettlementData(FactionType::T, by(602, victim, FactionType::T), victim);
        EXPECT_EQ(ts[victim].killCount, 0) << "its own blast";
        EXPECT_EQ(settlement.PvpTKillCount, row.credited);

        auto& mates = row.player == FactionType::T ? ts : MatchData::vbKDDatas;
        // With the player on side T there are four bots: the first is the killer, the second the
        // victim, and the last is still without a kill. Its count can therefore be compared with
        // the credit directly.
        const std::string mate = mates.rbegin()->first; // not the killer above
        MatchData::CheckSettlementPlayerData(by(603, mate, row.player));
        EXPECT_EQ(mates[mate].killCount, row.credited);
        EXPECT_EQ(settlement.PlayerDeathCount, row.credited);
        // The sum covers both player sides. With a T player both kills go to T, with a VB player
        // one goes to each side, and either way the two totals add up to 2, or to 0 in the team
        // mode.
        EXPECT_EQ(settlement.PvpTKillCount + settlement.PvpVBKillCount, 2 * row.credited);
    }
}

TEST_F(MatchDataTest, TheRewardOfARecordIsNeverNegative) {
    GameConstDefine constants = *GlobalData::constData;
    constants.PVPRewardBase = 100;
    constants.PVPKillReward = 10;
    constants.PVPDeadthReward = -20;
    const GameConstDefine* kept = GlobalData::constData;
    // The global pointer is aimed at a local copy, so the shared constants stay unchanged. It must
    // be set back before the copy goes out of scope, which the last line does.
    GlobalData::constData = &constants;
    MatchKDData record;
    record.killCount = 10;
    record.deathCount = 3;
    EXPECT_EQ(MatchData::GetRewardCoin(record, false), 80);
    // Only the deaths change, from 3 to 10. As each one counts against the reward, the result
    // falls from 80 and stops at 0.
    record.deathCount = 10;
    EXPECT_EQ(MatchData::GetRewardCoin(record, false), 0);
    GlobalData::constData = kept;
}

} // namespace
} // namespace game::testing_battle
