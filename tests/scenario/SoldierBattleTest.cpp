// The soldiers fight as soldiers, played headless from the first launch with no input from the
// player: on the first campaign level they patrol, see the player, close in and kill him with
// bursts; on an arena map two sides of five fight rounds to their ends, with kills on both sides.

#include "tests/flow/boot/BootFixture.h"

#include "actors/soldier/AIShooter.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "flow/boot/DevelopmentBattle.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game::testing_boot {
namespace {

// The bots killed by bots, by the side of the dead.
struct KillJournal {
    std::map<FactionType, int> byBots;
    void OnKill(FactionType dead, std::string name, kit::DamageInfo damage) {
        (void)name;
        if (damage.attacker.kind == kit::Attacker::Kind::Body) {
            ++byBots[dead];
        }
    }
};

class SoldierBattleTest : public BootTest {
protected:
    // Hits closer together than this are one burst, seconds.
    static constexpr float BurstGap = 0.6f;
    // Rounds an arena fight may take to show kills on both sides.
    static constexpr int MaxRounds = 4;

    // Groups the hit times into bursts; the number of hits in each.
    static std::vector<int> Bursts(const std::vector<float>& hits) {
        std::vector<int> bursts;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (i == 0 || hits[i] - hits[i - 1] >= BurstGap) {
                bursts.push_back(0);
            }
            ++bursts.back();
        }
        return bursts;
    }
};

TEST_F(SoldierBattleTest, OnTheFirstLevelSoldiersPatrolSeeThePlayerCloseInAndKillHimInBursts) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 10.0));
    FPSPlayerControl& player = *FPSPlayerControl::Instance();
    const engine::Ref<kit::HealthControllerBase> health = player.playerHealthMgr;
    std::vector<float> hits; // game times of the frames in which the player lost health
    float left = health->currentHealth + health->currentArmor;
    bool patrolled = false;              // a soldier walked its waypoints
    std::map<int32_t, float> firstSight; // soldier -> its distance to the player when it saw him
    std::map<int32_t, float> nearest;    // soldier -> its nearest distance to the player since
    const bool killed = RunUntil(
        [&] {
            for (const auto& body : FPSAIControl::Instance()->activePersonTObjs) {
                const engine::Ref<AIShooter> soldier = body->GetComponent<AIShooter>();
                const kit::BehaviourGraph::State* state = soldier->fsmBehaviour()->currentState();
                patrolled |= state != nullptr && state->name == "Patrol Waypoints" && soldier->IsMoving();
                if (soldier->currentTarget() != health) {
                    continue;
                }
                const float apart = engine::Vector3::Distance(soldier->transform()->position(),
                                                              player.playerTrans->position());
                firstSight.try_emplace(soldier->GetInstanceID(), apart);
                auto [at, added] = nearest.try_emplace(soldier->GetInstanceID(), apart);
                at->second = std::min(at->second, apart);
            }
            const float now = health->currentHealth + health->currentArmor;
            if (now < left) {
                hits.push_back(engine::Time::time());
            }
            left = now;
            return health->isDead();
        },
        90.0);
    ASSERT_TRUE(killed) << "a player who stands still is killed";
    EXPECT_TRUE(patrolled);
    ASSERT_FALSE(firstSight.empty()) << "seen";
    bool closedIn = false;
    for (const auto& [id, distance] : firstSight) {
        closedIn |= nearest[id] < distance - 2.0f;
    }
    EXPECT_TRUE(closedIn) << "some soldier came at least 2 m nearer after seeing him";
    const std::vector<int> bursts = Bursts(hits);
    ASSERT_GE(bursts.size(), 2u) << "pauses between bursts";
    EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [](int n) { return n >= 2; }))
        << "several shots a burst";
}

TEST_F(SoldierBattleTest, OnAnArenaMapTwoSidesOfFiveFightUntilOneSideIsDeadWithKillsOnBothSides) {
    engine::LogCapture log;
    DevelopmentBattle::Request({LevelType::PVPElimination, 1});
    Launch();
    ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.IsPVPEliminationMode; }, 10.0));
    FPSAIControl& population = *FPSAIControl::Instance();
    // Five a side, the player among the VB.
    ASSERT_TRUE(RunUntil(
        [&] { return population.activePersonTObjs.size() == 5 && population.activePersonVBObjs.size() == 4; },
        30.0));
    KillJournal kills;
    vp_GlobalEvent<FactionType, std::string, kit::DamageInfo>::Register("BATTLE_AddKillInfo",
                                                                        {&kills, &KillJournal::OnKill});
    // A round can go to one side without a loss; the fight goes on round by round until each
    // side has lost a bot to the other's.
    int rounds = 0;
    for (; rounds < MaxRounds && (kills.byBots[FactionType::T] == 0 || kills.byBots[FactionType::VB] == 0);
         ++rounds) {
        log.Clear();
        ASSERT_TRUE(RunUntil([&log] { return log.Contains("round end: "); }, 240.0)) << "round " << rounds;
        EXPECT_TRUE(population.activePersonTObjs.empty() || population.activePersonVBObjs.empty())
            << "one side is dead at the end of round " << rounds;
    }
    vp_GlobalEvent<FactionType, std::string, kit::DamageInfo>::Unregister("BATTLE_AddKillInfo",
                                                                          {&kills, &KillJournal::OnKill});
    EXPECT_GT(kills.byBots[FactionType::T], 0) << "T bots killed by VB bots in " << rounds << " rounds";
    EXPECT_GT(kills.byBots[FactionType::VB], 0) << "VB bots killed by T bots in " << rounds << " rounds";
}

} // namespace
} // namespace game::testing_boot
