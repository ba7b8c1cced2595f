/*
 * Plays elimination rounds, where a side loses once it has nobody left, and checks round wins, the
 * match win, the spectator view and how soldiers are sent to the guns laid out on the map. The
 * round tests wait for both sides to be in and then cause the deaths themselves. The gun choice
 * and the area mask are static functions of the mode and are tested on hand-made data without an
 * arena.
 */
#include "tests/battle/modes/ArenaFixture.h"

#include "battle/modes/PVPEliminationMode.h"

#include <gtest/gtest.h>

#include <set>

namespace game::testing_battle {
namespace {

class PVPEliminationModeTest : public ArenaTest {
protected:
    // The round running with both sides in: five T soldiers, four VB beside the player.
    void UntilRoundIn() {
        ASSERT_TRUE(RunUntil(
            [this] {
                auto mode = ModeAs<PVPEliminationMode>();
                return BattleOn() && mode && mode->tCreateEnd && mode->vbCreateEnd;
            },
            20.0));
        ASSERT_EQ(Living(FactionType::T).size(), 5u);
        ASSERT_EQ(Living(FactionType::VB).size(), 4u);
    }
};

TEST_F(PVPEliminationModeTest, TheSideThatWinsKillTargetRoundsWinsTheMatchAndEachRoundIsLogged) {
    engine::LogCapture log;
    StartArena(LevelType::PVPElimination); // kill target 3
    for (int32_t round = 1; round <= 3; ++round) {
        // A new round brings both sides in again, so the wait is repeated; its counts also prove
        // that the roster is back to full strength.
        UntilRoundIn();
        for (int32_t kill = 0; kill < 5; ++kill) {
            KillOne(FactionType::T);
        }
        EXPECT_EQ(BattleData::Settlement.VBWinRound, round);
        // Rounds 1 and 2 lead to another round; the third VB win meets the kill target of 3 and
        // ends the match.
        EXPECT_EQ(BattleData::Mode.state, round < 3 ? GameOverState::NextRound : GameOverState::VBWin)
            << round;
    }
    EXPECT_TRUE(log.Contains("round end: VB"));
    EXPECT_FALSE(log.Contains("round end: T"));
}

TEST_F(PVPEliminationModeTest, ARoundEndsWhenASideHasNoOneLeftThoughNoKillWasCredited) {
    StartArena(LevelType::PVPElimination);
    UntilRoundIn();
    for (int32_t i = 0; i < 4; ++i) {
        // A dead soldier leaves the list, so the front is a different one on each pass.
        KilledByNobody(Living(FactionType::VB).front());
    }
    // With no kill credited to T, the round end below cannot come from a kill count; it has to
    // come from counting who is left.
    EXPECT_EQ(BattleData::Settlement.PvpTKillCount, 0);
    EXPECT_TRUE(BattleData::Mode.BattleIsActive()) << "the player still stands for VB";
    kit::HealthControllerBase& health = *FPSPlayerControl::Instance()->playerHealthMgr;
    health.isImmortal = false;
    // The hit is built by hand with no attacker. PlayerKilledBy would name a killer, which is what
    // this test has to avoid.
    kit::DamageInfo trap;
    trap.value = 100000;
    trap.damageType = "Trap";
    health.TakeDamage(trap);
    EXPECT_EQ(BattleData::Settlement.TWinRound, 1);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::NextRound);
}

TEST_F(PVPEliminationModeTest, ThePlayerKilledBeforeTheRoundIsOverWatchesWithoutARevive) {
    StartArena(LevelType::PVPElimination);
    UntilRoundIn();
    PlayerKilledBy(FactionType::T);
    // Kept so that the second hit can be shown to leave the same camera in place, not a new one.
    const engine::Ref<CameraFollowWithCollision> watching = FPSPlayerControl::Instance()->followCamera;
    EXPECT_TRUE(watching) << "the spectator view";
    EXPECT_TRUE(BattleData::Mode.BattleIsActive());
    EXPECT_EQ(screens.Count("ConfirmUI"), 0);
    const int32_t tKills = BattleData::Settlement.PvpTKillCount;
    // The helper lifts the player's immortality again, so it is not immortality that stops this
    // hit from counting as a second death.
    PlayerKilledBy(FactionType::T);
    EXPECT_EQ(FPSPlayerControl::Instance()->followCamera, watching) << "one death a round";
    EXPECT_EQ(BattleData::Settlement.PvpTKillCount, tKills);
}

TEST_F(PVPEliminationModeTest, LaidOutGunsGoOneToASoldierAndAPickUpSendsOnlyItsSeekersElsewhere) {
    StartArena(LevelType::PVPElimination);
    UntilRoundIn();
    auto mode = ModeAs<PVPEliminationMode>();
    // The guns have an end flag of their own, waited for separately after both sides are in.
    ASSERT_TRUE(RunUntil([mode] { return mode->weaponCreateEnd; }, 2.0));
    EXPECT_EQ(FPSAIControl::Instance()->aiDropWeapons.size(), 10u) << "five spots a side";
    // The mode's two lists hold the guns not yet given to a soldier, while aiDropWeapons above
    // still counts the ones already assigned.
    EXPECT_TRUE(mode->tDropWeapons.empty()) << "five T soldiers took all five";
    ASSERT_EQ(mode->vbDropWeapons.size(), 1u) << "four VB soldiers left one";
    std::set<int32_t> targets;
    for (FactionType side : {FactionType::T, FactionType::VB}) {
        for (const auto& obj : Living(side)) {
            targets.insert(Soldier(obj).dropWeaponID);
        }
    }
    // Five T and four VB soldiers make nine. A set drops duplicates, so nine entries mean nine
    // different guns.
    EXPECT_EQ(targets.size(), 9u) << "no two soldiers sent to one gun";
    EXPECT_FALSE(targets.contains(-1));
    const int32_t left = mode->vbDropWeapons.front().dropID;
    // The gun left over is announced as picked up, and it must leave the list of guns still on
    // offer.
    vp_GlobalEvent<int32_t>::Send("MODE_PickupWeapon", left);
    EXPECT_TRUE(mode->vbDropWeapons.empty());
}

TEST_F(PVPEliminationModeTest, AGunIsTheNearestSevenTimesInTenAndTheLastOfTheListIsNeverDrawnAtRandom) {
    int32_t nearest = 0;
    constexpr int32_t draws = 4000;
    for (int32_t i = 0; i < draws; ++i) {
        // Rebuilt on every draw because the choice removes a gun. The guns lie at x = 10, 6 and 2,
        // so ID 2, the last in the list, is the nearest to the origin.
        std::vector<AIDropWeaponData> guns(3);
        for (int32_t g = 0; g < 3; ++g) {
            guns[static_cast<std::size_t>(g)].dropID = g;
            guns[static_cast<std::size_t>(g)].pos =
                engine::Vector3(10.0f - 4.0f * static_cast<float>(g), 0, 0);
        }
        const auto chosen = PVPEliminationMode::GetDropWeaponData(guns, engine::Vector3());
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(guns.size(), 2u) << "the chosen gun leaves the list";
        nearest += chosen->dropID == 2 ? 1 : 0; // the last one is the nearest
    }
    // The nearest gun is also the last one, which the random draw leaves out, so its share is
    // exactly the 0.7. Were it included in a random draw over three guns, the share would be 0.7 +
    // 0.3 / 3 = 0.8, well outside the tolerance. Over 4000 draws the spread is about 0.007, so
    // 0.04 does not fail by chance.
    EXPECT_NEAR(static_cast<double>(nearest) / draws, 0.7, 0.04);
    std::vector<AIDropWeaponData> none;
    EXPECT_FALSE(PVPEliminationMode::GetDropWeaponData(none, engine::Vector3()).has_value());
}

TEST_F(PVPEliminationModeTest, AMaskNamesItsAreasInAscendingOrder) {
    using A = AISpecialAreaType;
    // Bit n stands for area n + 1: bits 0, 5 and 7 are set here, giving areas 1, 6 and 8.
    EXPECT_EQ(PVPEliminationMode::GetLayerMaskElement(0b1010'0001),
              (std::vector<A>{A::Area01, A::Area06, A::Area08}));
    EXPECT_TRUE(PVPEliminationMode::GetLayerMaskElement(0).empty());
}

} // namespace
} // namespace game::testing_battle
