// Arena battles started with the development option right after boot, played headless by the
// stand-in bodies with no input from the player, to their end by the modes' own rules.

#include "tests/flow/boot/BootFixture.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "flow/boot/DevelopmentBattle.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

class ArenaBattleTest : public BootTest {};

TEST_F(ArenaBattleTest, AnEliminationMatchStartedAfterBootIsPlayedRoundByRoundToItsEnd) {
    engine::LogCapture log;
    DevelopmentBattle::Request({LevelType::PVPElimination, 1});
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.IsPVPEliminationMode; }, 10.0))
        << "no menu first";
    ASSERT_TRUE(RunUntil([&log] { return log.Contains("settlement: "); }, 300.0)) << "settled after its end";
    for (const char* line : {"battle requested: PVPElimination", "spawn: ", " T", " VB",
                             "kill: ", "round end: ", "settlement: "}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    const SettlementData& settlement = BattleData::Settlement;
    EXPECT_EQ(std::max(settlement.TWinRound, settlement.VBWinRound), 3) << "the map's kill target";
    EXPECT_TRUE(log.Contains(settlement.TWinRound == 3 ? "battle end: TERWin" : "battle end: VBWin"));
}

// The idle player keeps dying, and the clock stands while he is down: the match still ends in
// time, when one soldier, counting its kills of its own side, reaches the map's kill target.
TEST_F(ArenaBattleTest, AFreeForAllStartedAfterBootEndsWhenOneSoldierReachesTheMapsKillTarget) {
    engine::LogCapture log;
    DevelopmentBattle::Request({LevelType::PVPPersonal, 2});
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.IsPVPPersonalMode; }, 10.0));
    ASSERT_TRUE(RunUntil([&log] { return log.Contains("battle end: "); }, 300.0));
    EXPECT_TRUE(log.Contains("player died"));
    EXPECT_GE(MatchData::GetMaxKillCount(), BattleData::Mode.LevelData.killCount);
    EXPECT_GT(BattleData::Settlement.PvpCountdown, 0) << "not by the clock";
}

TEST_F(ArenaBattleTest, TheConfirmedWeaponPickArmsThePlayerWithTheMatchsWeaponsAndProtectsHisSpawn) {
    engine::LogCapture log;
    DevelopmentBattle::Request({LevelType::PVPTeam, 1});
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning(); }, 10.0));
    MatchData::CurrentMainWeapon = FPSShooterWeaponType::M4A1; // picked while the screen is open
    ASSERT_TRUE(RunUntil([&log] { return log.Contains("weapon pick: M4A1"); }, 20.0));
    FPSPlayerControl& player = *FPSPlayerControl::Instance();
    const auto& weapons = player.playerWeaponMgr->weapons;
    EXPECT_TRUE(
        std::any_of(weapons.begin(), weapons.end(), [](const auto& w) { return w.weaponName == "M4A1"; }));
    EXPECT_TRUE(player.playerHealthMgr->isImmortal) << "spawn protection";
    RunSeconds(3.5);
    EXPECT_FALSE(player.playerHealthMgr->isImmortal) << "for 3 s";
}

} // namespace
} // namespace game::testing_boot
