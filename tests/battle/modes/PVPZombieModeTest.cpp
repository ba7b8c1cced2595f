/*
 * Checks the zombie mode: humans who die or are picked by the warning countdown turn into zombies,
 * the humans win by lasting out the clock, and the zombies win once the player, as the last human,
 * is gone. Tests that need the full roster wait until the person count reaches ten before killing
 * anybody. The population singleton's human and zombie lists show who has turned, and the
 * settlement holds the count of people left.
 */
#include "tests/battle/modes/ArenaFixture.h"

#include "actors/zombie/AIZombie.h"
#include "battle/modes/PVPZombieMode.h"
#include "platform/engine/core/Transform.h"

#include <gtest/gtest.h>

#include <map>

namespace game::testing_battle {
namespace {

class PVPZombieModeTest : public ArenaTest {
protected:
    // Every roster soldier is in: nine humans beside the player.
    void UntilHumansIn() {
        ASSERT_TRUE(RunUntil([] { return BattleData::Settlement.ZombieModePersonCount == 10; }, 20.0));
    }
    // Returns a copy, so callers take a soldier out by value and ask again after every death.
    // Zombies() below returns the live list itself.
    static std::vector<engine::Ref<engine::GameObject>> Humans() {
        return FPSAIControl::Instance()->totalActivePersonObjs;
    }
    static const std::vector<engine::Ref<engine::GameObject>>& Zombies() {
        return FPSAIControl::Instance()->activeZombieObjs;
    }

public:
    // Public because a test body is a derived class, and C++ does not let it form a pointer to a
    // protected member through the base class's name.
    void OnCount(int32_t n) { counts.push_back(n); }
    std::vector<int32_t> counts;
};

TEST_F(PVPZombieModeTest, AKilledHumanRisesAtOnceAsAZombieWhereHeFell) {
    StartArena(LevelType::PVPZombie);
    UntilHumansIn();
    const engine::Ref<engine::GameObject> victim = Humans().front();
    // Name and place are noted before the kill, to be compared with those of the zombie that
    // rises.
    const std::string name = Who(victim).botName;
    const engine::Vector3 fell = victim->transform()->position();
    KilledByNobody(victim);
    // No frame runs between the kill and this check, so the rise has to happen within the death
    // itself.
    ASSERT_EQ(Zombies().size(), 1u);
    EXPECT_EQ(Who(Zombies().front()).botName, name);
    EXPECT_EQ(Zombies().front()->transform()->position(), fell);
    EXPECT_EQ(BattleData::Settlement.ZombieModePersonCount, 9);
    // The kill and death records are kept per side, so the victim's faction decides which table
    // holds his entry.
    const auto& records = Who(victim).faction == FactionType::T ? MatchData::tKDDatas : MatchData::vbKDDatas;
    EXPECT_TRUE(records.at(name).isZombie);
    EXPECT_EQ(records.at(name).deathCount, 1);
}

// A zombie's blow reaches a pooled soldier through his health rule and kills him. Pooled bodies
// all hang under the pool's root, so a strike that told characters apart by their roots took
// every soldier for the zombie itself.
TEST_F(PVPZombieModeTest, AZombiesBlowKillsTheSoldierBeforeIt) {
    StartArena(LevelType::PVPZombie);
    UntilHumansIn();
    KilledByNobody(Humans().front());
    ASSERT_EQ(Zombies().size(), 1u);
    AIZombie& zombie = *Zombies().front()->GetComponent<AIZombie>();
    const engine::Ref<engine::GameObject> soldier = Humans().front();
    EndImmortality(soldier);
    // Puts the zombie one unit behind the soldier and turns it the same way, so that the soldier
    // is straight ahead of it.
    zombie.transform()->SetPosition(soldier->transform()->position() -
                                    soldier->transform()->forward() * 1.0f);
    zombie.transform()->SetRotation(soldier->transform()->rotation());
    ASSERT_TRUE(zombie.Attack(false, 0, true));
    // Attack starts the blow but the hit lands later, so frames are run until the soldier is dead.
    ASSERT_TRUE(RunUntil([&] { return FindAIBody(soldier)->Controller().isDead(); }, 1.0));
    // The test does not choose which zombie kind rises, so the expected weapon is looked up from
    // the kind found.
    const std::map<AIModelType, KillWeaponType> claws{{AIModelType::Zombie1, KillWeaponType::Zombie1},
                                                      {AIModelType::Zombie2, KillWeaponType::Zombie2},
                                                      {AIModelType::Zombie3, KillWeaponType::Zombie3}};
    EXPECT_EQ(FindAIBody(soldier)->Controller().lastDamage().killWeapon,
              static_cast<int32_t>(claws.at(zombie.type)))
        << "the kind's claws";
}

TEST_F(PVPZombieModeTest, TheWarningCountsFifteenToZeroThenTurnsTwoSoldiersWithoutAKill) {
    engine::LogCapture log;
    // Registered before the arena starts, so that the first value of the countdown is not missed.
    vp_GlobalEvent<int32_t>::Register("BATTLE_UpdateZombieCountDown", {this, &PVPZombieModeTest::OnCount});
    StartArena(LevelType::PVPZombie);
    ASSERT_TRUE(RunUntil([] { return Zombies().size() == 2; }, 20.0));
    vp_GlobalEvent<int32_t>::Unregister("BATTLE_UpdateZombieCountDown", {this, &PVPZombieModeTest::OnCount});
    // 15 down to 0 inclusive makes sixteen values.
    ASSERT_EQ(counts.size(), 16u);
    EXPECT_EQ(counts.front(), 15);
    EXPECT_EQ(counts.back(), 0);
    for (const auto& zombie : Zombies()) {
        EXPECT_FALSE(log.Contains("killed " + Who(zombie).botName)) << "no kill-feed line";
    }
    // Ten people less the two who turned.
    EXPECT_EQ(BattleData::Settlement.ZombieModePersonCount, 8);
}

TEST_F(PVPZombieModeTest, TheHumansWinInTheSecondTheClockReachesZero) {
    StartArena(LevelType::PVPZombie);
    BattleData::Settlement.PvpCountdown = 1;
    const double start = Now();
    ASSERT_TRUE(RunUntil([] { return !BattleData::Mode.BattleIsActive(); }, 2.0));
    // The upper bound shows that this mode does not wait a further second after zero, as the team
    // fight does; 0.05 allows for the frame step.
    EXPECT_LE(Now() - start, 1.05);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::VBWin);
}

TEST_F(PVPZombieModeTest, ThePlayerAsTheLastHumanKilledIsTheZombiesWin) {
    StartArena(LevelType::PVPZombie);
    UntilHumansIn();
    // The player is not in this list, so he is left as the one human when it is empty.
    while (!Humans().empty()) {
        KilledByNobody(Humans().front());
    }
    EXPECT_TRUE(BattleData::Mode.BattleIsActive()) << "the player is still human";
    ASSERT_FALSE(Zombies().empty());
    kit::HealthControllerBase& health = *FPSPlayerControl::Instance()->playerHealthMgr;
    health.isImmortal = false;
    kit::DamageInfo claws;
    claws.value = 100000;
    claws.damageType = Who(Zombies().front()).botName;
    // The attacker is given the Zombie faction explicitly, where the fixture's HitBy would take
    // the faction from the killer's identity.
    claws.attacker =
        kit::Attacker::Body(Zombies().front()->GetInstanceID(), static_cast<int32_t>(FactionType::Zombie));
    health.TakeDamage(claws);
    EXPECT_TRUE(BattleData::Settlement.PlayerIsZombie);
    // This mode reuses the two sides' results: TERWin is the zombies' victory and VBWin the
    // humans'.
    EXPECT_EQ(BattleData::Mode.state, GameOverState::TERWin);
}

TEST_F(PVPZombieModeTest, AKilledZombieComesBackAfterTheIntervalButNotPastTheResult) {
    engine::LogCapture log;
    StartArena(LevelType::PVPZombie);
    UntilHumansIn();
    KilledByNobody(Humans().front());
    ASSERT_EQ(Zombies().size(), 1u);
    const std::string name = Who(Zombies().front()).botName;
    // The zombie at the front is the risen human from above; killed again, it goes on the list of
    // those waiting to return.
    KilledByNobody(Zombies().front());
    ASSERT_EQ(MatchData::deathZombie.size(), 1u);
    Report(GameOverState::VBWin);
    RunSeconds(5.0);
    // The entry still waiting after five seconds shows that the result stopped the return.
    EXPECT_EQ(MatchData::deathZombie.size(), 1u) << "no zombie spawned over the result";
}

} // namespace
} // namespace game::testing_battle
