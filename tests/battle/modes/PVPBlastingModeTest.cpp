/*
 * Plays rounds of the bomb mode on a shipped map and checks which side is credited with the round
 * and when. A test usually starts an arena, waits for both sides to be in, then drives the bomb
 * and the deaths by hand and reads the outcome from BattleData. The bomb is a shared singleton, so
 * an arena has to be running before a test touches it, and a second arena within one test needs
 * EndArena first.
 */
#include "tests/battle/modes/ArenaFixture.h"

#include "battle/bomb/FPSTimeBombControl.h"
#include "battle/modes/PVPBlastingMode.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

class PVPBlastingModeTest : public ArenaTest {
protected:
    // The round running with both sides in and the bomb handed out.
    void UntilRoundIn() {
        ASSERT_TRUE(RunUntil(
            [this] {
                auto mode = ModeAs<PVPBlastingMode>();
                return BattleOn() && mode && mode->tCreateEnd && mode->vbCreateEnd;
            },
            20.0));
    }
    // The live list shrinks with each death, which is what ends the loop. The other side must
    // still have a soldier standing, because KillOne takes its first one as the killer. The player
    // is not in these lists and has to be killed separately.
    static void KillAll(FactionType side) {
        while (!Living(side).empty()) {
            KillOne(side);
        }
    }
    static engine::Ref<FPSTimeBombControl> Bomb() { return FPSTimeBombControl::Instance(); }
};

TEST_F(PVPBlastingModeTest, ThePlayersSideVBLeavesTheBombToARandomTSoldier) {
    StartArena(LevelType::PVPBlasting);
    UntilRoundIn();
    EXPECT_EQ(Bomb()->currentBombState, TimeBombState::Hold);
    // 2 stands for a soldier as the carrier; the player carrying the bomb is 1, as SetBombHold(1)
    // shows further down.
    EXPECT_EQ(Bomb()->holdBombObj, 2);
    int32_t carriers = 0;
    for (const auto& obj : Living(FactionType::T)) {
        carriers += Soldier(obj).IsHoldTimeBomb() ? 1 : 0;
    }
    EXPECT_EQ(carriers, 1);
}

TEST_F(PVPBlastingModeTest, APlantedBombKeepsTheRoundOpenAfterTheLastTDiedUntilItExplodes) {
    engine::LogCapture log;
    StartArena(LevelType::PVPBlasting);
    UntilRoundIn();
    Bomb()->InstallBomb(Bomb()->blastingInstallAreaOne);
    KillAll(FactionType::T);
    EXPECT_TRUE(BattleData::Mode.BattleIsActive());
    ASSERT_TRUE(RunUntil([] { return !BattleData::Mode.BattleIsActive(); }, 33.0));
    EXPECT_EQ(BattleData::Settlement.TWinRound, 1);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::NextRound);
    EXPECT_TRUE(log.Contains("round end: T"));
}

TEST_F(PVPBlastingModeTest, TheLastTDyingDuringADefuseGivesTheRoundToVBAtOnce) {
    StartArena(LevelType::PVPBlasting);
    UntilRoundIn();
    Bomb()->InstallBomb(Bomb()->blastingInstallAreaOne);
    Bomb()->StartUnInstallBomb([] {});
    KillAll(FactionType::T);
    // Read without running another frame, so the decision has to fall inside the last death
    // itself. With the defuse under way the planted bomb no longer holds the round open.
    EXPECT_EQ(BattleData::Settlement.VBWinRound, 1);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::NextRound);
}

TEST_F(PVPBlastingModeTest, VBWipedOutGivesTheRoundToTAndItsSoldiersPlantDoesNotFinishInTheNext) {
    StartArena(LevelType::PVPBlasting);
    UntilRoundIn();
    int32_t plants = 0;
    // The callback counts plants that finish. It is started before the round is lost, so a plant
    // carried over into the next round would show up as 1.
    Bomb()->AIStartInstallBomb([&plants] { ++plants; });
    KillAll(FactionType::VB);
    // The player is on VB by default and counts as one of its living, so the round ends with his
    // death and not with the last soldier's.
    PlayerKilledBy(FactionType::T);
    EXPECT_EQ(BattleData::Settlement.TWinRound, 1);
    ASSERT_TRUE(RunUntil([] { return BattleOn(); }, 6.0)) << "the next round";
    RunSeconds(6.0);
    EXPECT_EQ(plants, 0);
    EXPECT_NE(Bomb()->currentBombState, TimeBombState::Settlement);
}

TEST_F(PVPBlastingModeTest, ADefusedBombScoresVBAFrameLater) {
    StartArena(LevelType::PVPBlasting);
    UntilRoundIn();
    Bomb()->InstallBomb(Bomb()->blastingInstallAreaTwo);
    Bomb()->StopBombCountDown(false);
    // Still 0 straight after the call; the point arrives while the frames below run.
    EXPECT_EQ(BattleData::Settlement.VBWinRound, 0);
    RunSeconds(0.1);
    EXPECT_EQ(BattleData::Settlement.VBWinRound, 1);
}

TEST_F(PVPBlastingModeTest, ThePlayerOnTHoldingTheBombDropsItWhereHeFalls) {
    StartArena(LevelType::PVPBlasting, FactionType::T);
    UntilRoundIn();
    Bomb()->SetBombHold(1);
    // Taken before the kill, because the drop point is compared with where he stood at that
    // moment.
    const engine::Vector3 fell = FPSPlayerControl::Instance()->playerTrans->position();
    PlayerKilledBy(FactionType::VB);
    EXPECT_EQ(Bomb()->currentBombState, TimeBombState::Dropped);
    EXPECT_EQ(Bomb()->bombDropedPos, fell);
    EXPECT_TRUE(FPSPlayerControl::Instance()->followCamera) << "the spectator view";
}

TEST_F(PVPBlastingModeTest, TheBombSitesAreTheMapsAreasTwentyAndTwentyOne) {
    for (std::size_t map = 0; map < 2; ++map) {
        StartArena(LevelType::PVPBlasting, FactionType::VB, map);
        const auto& areas = MatchData::PvpModeData.levelData->data.areas;
        EXPECT_EQ(Bomb()->blastingInstallAreaOne, areas.at(20).position);
        EXPECT_EQ(Bomb()->blastingInstallAreaTwo, areas.at(21).position);
        // Ends the first map's battle before the second is started. TearDown calls this again and
        // then returns early, as nothing is initialised any more.
        EndArena();
    }
}

} // namespace
} // namespace game::testing_battle
