/*
 * Checks the modes scored by kills against a clock: team fight, melee, sniper and free-for-all. It
 * covers where the player spawns, when a kill or the clock ends the match and for whom, what a
 * revive keeps, and which guns stay on the ground. Tests shorten a match by writing the kill
 * target, the totals or the countdown into the running battle, so these writes come after
 * StartArena. A kill needs a living body on each side involved, hence the UntilLiving waits before
 * it.
 */
#include "tests/battle/modes/ArenaFixture.h"

#include "actors/triggers/TriggerDropWeapon.h"
#include "battle/modes/PVPTeamMode.h"
#include "data/level/LevelAreaData.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

// Adds nothing to the arena; it gives these tests a suite name of their own.
class PVPTeamModeTest : public ArenaTest {};

// Whether the player stands nearest to a spawn area of his side's mask on the match's map.
bool StandsInASpawnAreaOf(FactionType side) {
    const engine::Vector3 at = FPSPlayerControl::Instance()->playerTrans->position();
    const std::vector<LevelAreaData>& areas = BattleData::Mode.LevelData.areas;
    // Height is left out, so a player standing above or below an area's centre is still matched to
    // it. Squared lengths are enough for finding the smallest.
    const auto flat = [&at](const LevelAreaData& area) {
        engine::Vector3 off = area.position - at;
        off.y = 0.0f;
        return off.sqrMagnitude();
    };
    const auto nearest = std::min_element(areas.begin(), areas.end(),
                                          [&](const auto& a, const auto& b) { return flat(a) < flat(b); });
    const int32_t mask =
        side == FactionType::VB ? MatchData::PvpModeData.vbArea : MatchData::PvpModeData.tArea;
    // On a map without areas min_element returns the end, which must not be dereferenced, so this
    // test comes first and the answer is false.
    return nearest != areas.end() && LevelAreaData::IsInMask(nearest->area, mask);
}

TEST_F(PVPTeamModeTest, ThePlayerOfSideTSpawnsInASpawnAreaOfHisSide) {
    StartArena(LevelType::PVPTeam, FactionType::T);
    EXPECT_TRUE(StandsInASpawnAreaOf(FactionType::T));
}

TEST_F(PVPTeamModeTest, ThePlayerOfSideVBSpawnsInASpawnAreaOfHisSide) {
    StartArena(LevelType::PVPTeam, FactionType::VB);
    EXPECT_TRUE(StandsInASpawnAreaOf(FactionType::VB));
}

TEST_F(PVPTeamModeTest, TheKillThatReachesTheTargetEndsTheMatchAtOnceForTheKillersSide) {
    StartArena(LevelType::PVPTeam);
    // A target of 2 lets one test see both sides of the limit: the first kill leaves the match
    // running and the second ends it.
    ModeAs<PVPTeamMode>()->levelData.killCount = 2;
    ASSERT_TRUE(UntilLiving(FactionType::T, 2));
    ASSERT_TRUE(UntilLiving(FactionType::VB, 1));
    KillOne(FactionType::T);
    EXPECT_TRUE(BattleData::Mode.BattleIsActive());
    EXPECT_EQ(FPSAIControl::Instance()->aiDropWeapons.size(), 1u) << "the fallen soldier's gun";
    KillOne(FactionType::T);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::VBWin);
    EXPECT_EQ(BattleData::Settlement.PvpVBKillCount, 2);
}

// One mode's run on the clock: the kill totals it starts with, when the result is due and which
// result it is.
struct ClockRow {
    const char* name;
    LevelType mode;
    int32_t tKills;
    int32_t vbKills;
    double resultAfter; // seconds after the clock was set to 1
    GameOverState result;
};

TEST_F(PVPTeamModeTest, TheClockEndsTheMatchByTheTotalsInTheModesOwnSecond) {
    const ClockRow rows[] = {
        {"team fight tie", LevelType::PVPTeam, 0, 0, 2.0, GameOverState::VBWin},
        {"team fight T ahead", LevelType::PVPTeam, 3, 1, 2.0, GameOverState::TERWin},
        {"melee at 0", LevelType::PVPMelee, 0, 0, 1.0, GameOverState::VBWin},
        {"sniper at 0, T ahead", LevelType::PVPSniper, 2, 1, 1.0, GameOverState::TERWin},
        {"free-for-all tie", LevelType::PVPPersonal, 4, 4, 2.0, GameOverState::VBWin},
    };
    for (const ClockRow& row : rows) {
        StartArena(row.mode);
        SettlementData& settlement = BattleData::Settlement;
        settlement.PvpCountdown = 1;
        settlement.PvpTKillCount = row.tKills;
        settlement.PvpVBKillCount = row.vbKills;
        const double start = Now();
        ASSERT_TRUE(RunUntil([] { return !BattleData::Mode.BattleIsActive(); }, 3.0)) << row.name;
        const double took = Now() - start;
        // The clock may be set at any point within its current second, so the result may come up
        // to a second early. A row of 2.0 accepts from just over 1.0 to 2.05 seconds, the last
        // 0.05 allowing for the frame step.
        EXPECT_GT(took, row.resultAfter - 1.0) << row.name;
        EXPECT_LE(took, row.resultAfter + 0.05) << row.name;
        EXPECT_EQ(BattleData::Mode.state, row.result) << row.name;
        EndArena();
    }
}

TEST_F(PVPTeamModeTest, ThePlayerKilledAtClockZeroLosesWhateverTheTotals) {
    StartArena(LevelType::PVPTeam);
    ASSERT_TRUE(UntilLiving(FactionType::T, 1));
    // In the team fight the clock standing at zero has not ended the match yet, so a death can
    // still fall in that last second.
    BattleData::Settlement.PvpCountdown = 0;
    BattleData::Settlement.PvpVBKillCount = 30; // the player's side far ahead
    PlayerKilledBy(FactionType::T);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::TERWin);
}

TEST_F(PVPTeamModeTest, ARevivedPlayerFindsTheClockWhereItStoodAndTheWeaponPickOpenAgain) {
    StartArena(LevelType::PVPTeam);
    ASSERT_TRUE(UntilLiving(FactionType::T, 1));
    EXPECT_EQ(screens.Count("MatchSelectWeaponUI"), 1);
    // Lets the clock move away from its starting value, so that a reset by the revive would differ
    // from the value kept below.
    RunSeconds(5.0);
    PlayerKilledBy(FactionType::T);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::AutoTryAgain);
    EXPECT_FALSE(screens.weaponPickOpen) << "closed with the life";
    const int32_t clock = BattleData::Settlement.PvpCountdown;
    ASSERT_TRUE(RunUntil([] { return BattleOn(); }, 6.0)) << "revived after 3-2-1-0";
    EXPECT_EQ(screens.Count("MatchSelectWeaponUI"), 2);
    EXPECT_TRUE(screens.weaponPickOpen);
    EXPECT_EQ(BattleData::Settlement.PvpCountdown, clock) << "not reset by the revive";
    RunSeconds(2.0);
    EXPECT_LT(BattleData::Settlement.PvpCountdown, clock) << "and running again";
}

TEST_F(PVPTeamModeTest, TheMeleeWeaponPickStaysThroughAReviveAndClosesAtTheResult) {
    StartArena(LevelType::PVPMelee);
    ASSERT_TRUE(UntilLiving(FactionType::T, 1));
    // Unlike in the team fight, where the pick closes with the life, the melee pick has to survive
    // this death.
    PlayerKilledBy(FactionType::T);
    EXPECT_TRUE(screens.weaponPickOpen) << "a revive leaves it open";
    ASSERT_TRUE(RunUntil([] { return BattleOn(); }, 6.0));
    Report(GameOverState::VBWin);
    EXPECT_FALSE(screens.weaponPickOpen) << "it must not confirm itself over the result";
}

TEST_F(PVPTeamModeTest, OnlyTheTeamFightAndTheFreeForAllLeaveGunsWhereSoldiersFall) {
    const std::pair<LevelType, std::size_t> rows[] = {{LevelType::PVPTeam, 1},
                                                      {LevelType::PVPPersonal, 1},
                                                      {LevelType::PVPMelee, 0},
                                                      {LevelType::PVPSniper, 0}};
    for (const auto& [mode, guns] : rows) {
        StartArena(mode);
        ASSERT_TRUE(UntilLiving(FactionType::T, 1));
        ASSERT_TRUE(UntilLiving(FactionType::VB, 1));
        // Guns already on the ground are subtracted, so a row counts what this one death adds.
        const std::size_t before = FPSAIControl::Instance()->aiDropWeapons.size();
        KillOne(FactionType::T);
        EXPECT_EQ(FPSAIControl::Instance()->aiDropWeapons.size() - before, guns) << EnumName(mode);
        EndArena();
    }
}

TEST_F(PVPTeamModeTest, AFifthGunOnTheGroundTakesTheOldestsPlaceAndPistolsDropNothing) {
    StartArena(LevelType::PVPTeam);
    FPSAIControl& population = *FPSAIControl::Instance();
    // The guns get IDs 1 to 5 at x = 0, 2, 4, 6 and 8. The fifth pushes out ID 1, leaving 2 to 5.
    for (int32_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(
            population.SpawnAIDropWeapon({2.0f * i, 0, 3}, AIWeaponType::AK47, 30, 30, 4).has_value());
    }
    ASSERT_EQ(population.aiDropWeapons.size(), 4u);
    EXPECT_EQ(population.aiDropWeapons.front().dropID, 2) << "the first one went";
    EXPECT_EQ(population.aiDropWeapons.back().dropID, 5);
    EXPECT_FALSE(population.SpawnAIDropWeapon({}, AIWeaponType::P2000, 12, 12, 4).has_value());
    EXPECT_FALSE(population.SpawnAIDropWeapon({}, AIWeaponType::None, 12, 12, 4).has_value());
    // each gun lies as a pick-up at its place; the one that went is back in its pool
    ASSERT_EQ(population.dropPickUps.size(), 4u);
    // The two lists run in parallel: the pick-up at an index belongs to the gun data at the same
    // index.
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Ref<TriggerDropWeapon>& pickUp = population.dropPickUps[i];
        ASSERT_TRUE(pickUp);
        EXPECT_TRUE(pickUp->gameObject()->activeInHierarchy());
        EXPECT_EQ(pickUp->transform()->position(), population.aiDropWeapons[i].pos);
    }
    // Index 1 holds ID 3, since the list now starts at 2. The reference is copied because the
    // pick-up is examined after its gun has left the list.
    const engine::Ref<TriggerDropWeapon> third = population.dropPickUps[1];
    vp_GlobalEvent<int32_t>::Send("MODE_PickupWeapon", 3);
    EXPECT_EQ(population.aiDropWeapons.size(), 3u) << "picked up";
    EXPECT_FALSE(third->gameObject()->activeSelf()) << "its pick-up leaves the ground";
}

TEST_F(PVPTeamModeTest, TheFreeForAllEndsWhenOneSoldierReachesTheTargetNotByTheSideTotals) {
    StartArena(LevelType::PVPPersonal);
    auto mode = ModeAs<PVPPersonalMode>();
    mode->levelData.killCount = 3;
    ASSERT_TRUE(UntilLiving(FactionType::T, 2));
    ASSERT_TRUE(UntilLiving(FactionType::VB, 2));
    // Both totals are set far above the target of 3; had the mode looked at them, the next kill
    // would end the match.
    BattleData::Settlement.PvpVBKillCount = 40;
    BattleData::Settlement.PvpPlayerKillCount = 40;
    KilledBy(Living(FactionType::T).front(), Living(FactionType::VB).front());
    EXPECT_TRUE(BattleData::Mode.BattleIsActive()) << "side totals do not end it";
    // Taken after the first kill, because the soldier at the front before it was the victim.
    const engine::Ref<engine::GameObject> killer = Living(FactionType::T).front();
    // The record is seeded one short of the target, so the next kill takes this soldier from 2 to
    // 3. The T soldier triggers the end, yet VB wins because its total is above 40.
    MatchData::tKDDatas.at(Who(killer).botName).killCount = 2;
    KilledBy(Living(FactionType::VB).front(), killer);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::VBWin) << "one soldier's third kill; the totals decide";
}

TEST_F(PVPTeamModeTest, InTheFreeForAllASoldiersKillsOfItsOwnSideReachTheTarget) {
    StartArena(LevelType::PVPPersonal);
    ModeAs<PVPPersonalMode>()->levelData.killCount = 2;
    ASSERT_TRUE(UntilLiving(FactionType::T, 3));
    // A copy, not a reference: the live list shrinks with each death, and the positions 1 and 2
    // used below would then point at other soldiers.
    const std::vector<engine::Ref<engine::GameObject>> ts = Living(FactionType::T);
    KilledBy(ts[1], ts[0]);
    EXPECT_TRUE(BattleData::Mode.BattleIsActive());
    KilledBy(ts[2], ts[0]);
    EXPECT_EQ(MatchData::tKDDatas.at(Who(ts[0]).botName).killCount, 2);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::TERWin) << "its side's two kills lead";
}

} // namespace
} // namespace game::testing_battle
