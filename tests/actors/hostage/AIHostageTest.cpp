// The hostage in a running campaign battle (real tables, pools, body and graph): when it
// follows the player and what that pays, its health, its death report and its poses.
#include "actors/hostage/AIHostage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/framework/events/EventData.h"
#include "platform/engine/core/Transform.h"
#include "platform/kit/companion/FollowTargetComponent.h"
#include "tests/battle/BattleFixture.h"

namespace game::testing_battle {
namespace {

// Each test runs inside a started battle with an invulnerable player who moves only when the test
// moves him. Gold events and deaths are collected in the vectors below, so a test can check how
// often something was sent as well as what.
class AIHostageTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The player is fetched from his singleton only after the battle has started.
        StartBattle();
        player = FPSPlayerControl::Instance();
        player->playerHealthMgr->isImmortal = true; // the level's soldiers fire at him meanwhile
        player->playerMgr->SetEnabled(false);       // he stands where the test puts him
        vp_GlobalEvent<int32_t, bool>::Register(EventData::BATTLE_AddCostGoldInfo,
                                                {this, &AIHostageTest::OnGold});
        // The kill list is static and outlives a test, so it is emptied before each one.
        BattleData::BattleEndTask.killEnemyDatas.clear();
    }
    void TearDown() override {
        // The handler points at this fixture, so it is taken off with the same pair it was
        // registered with before the fixture goes away.
        vp_GlobalEvent<int32_t, bool>::Unregister(EventData::BATTLE_AddCostGoldInfo,
                                                  {this, &AIHostageTest::OnGold});
        FPSBattleControl::Instance()->Dispose();
        FPSAIControl::Instance()->ReleaseAllAIObject();
    }
    void OnGold(int32_t amount, bool added) {
        // An amount and its direction become one string: 50 gold added reads "50+".
        goldEvents.push_back(std::to_string(amount) + (added ? "+" : "-"));
    }

    // A hostage `distance` metres in front of the player, out of the soldiers' reach.
    engine::Ref<AIHostage> Spawn(float distance, AISingleBaseData mould = {}) {
        auto point = engine::GameObject::Create("hostage point")->transform();
        point->SetPosition(player->playerTrans->position() + engine::Vector3(0, 0, distance));
        AISingleTData entry;
        entry.mouldData = mould;
        // Set after the caller's mould is copied in, so a test can vary the other template values
        // but always gets a hostage.
        entry.mouldData.modelType = AIModelType::Hostage;
        BotsDefine bot;
        bot.RobotName = "Hostage";
        engine::Ref<engine::GameObject> body = FPSAIControl::Instance()->SpwanPersonAI(
            entry, bot, FactionType::Neutral,
            [this](const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>&) {
                deaths.push_back(damage.damageType);
            },
            point);
        // The point only gives the spawn its place and is not needed once the body stands.
        engine::Object::Destroy(point->gameObject());
        // A failed spawn gives null here, which is why each test asserts the result before using
        // it.
        engine::Ref<AIHostage> hostage = body ? body->GetComponent<AIHostage>() : nullptr;
        if (hostage) {
            // Stray fire in the running battle must not end a test early. The death test switches
            // this off again.
            hostage->isImmortal = true;
        }
        return hostage;
    }
    // The player put down at `point` on the ground he stands on.
    void MovePlayerTo(engine::Vector3 point) {
        point.y = player->playerTrans->position().y;
        player->playerTrans->SetPosition(point);
    }
    static bool MarkerShown(const AIHostage& hostage) {
        return hostage.effectRender && hostage.effectRender->activeSelf();
    }

    engine::Ref<FPSPlayerControl> player;
    std::vector<std::string> goldEvents;
    std::vector<std::string> deaths;
};

TEST_F(AIHostageTest, ItWaitsUnderItsMarkerUntilThePlayerComesNearThenFollowsAndPaysOnce) {
    // Gold is compared with this starting amount, so the checks hold whatever the save begins
    // with.
    const int32_t gold = Saved().playerGold;
    engine::Ref<AIHostage> hostage = Spawn(8.0f);
    ASSERT_TRUE(hostage) << "the hostage model spawns the real body";
    RunSeconds(2.0);
    EXPECT_FALSE(hostage->HasFollowTarget()) << "8 m is beyond its 4 m";
    EXPECT_TRUE(MarkerShown(*hostage));
    EXPECT_TRUE(goldEvents.empty());

    // The level is not built here, so the hostage gets its move orders but does not walk.
    MovePlayerTo(hostage->transform()->position() + engine::Vector3(0, 0, -3.0f));
    RunSeconds(1.0);
    ASSERT_TRUE(hostage->HasFollowTarget());
    EXPECT_EQ(hostage->destination(), player->playerTrans->position());
    EXPECT_EQ(hostage->speed(), kit::AISpeed::Walking) << "3 m: within twice its 1.5 m";
    EXPECT_FALSE(MarkerShown(*hostage));
    EXPECT_EQ(hostage->moveSetID(), AIHostage::RescuedMoveSet);
    // The reward is 50, paid into the save and announced by a single event.
    EXPECT_EQ(Saved().playerGold, gold + 50);
    EXPECT_EQ(goldEvents, std::vector<std::string>{"50+"});

    // The player stands by it, then walks off: it stops, then sets off again, unpaid.
    MovePlayerTo(hostage->transform()->position() + engine::Vector3(0, 0, -1.0f));
    // 1 m is inside the hostage's 1.5 m, so it has arrived and stops.
    RunSeconds(1.0);
    MovePlayerTo(hostage->transform()->position() + engine::Vector3(6.0f, 0, 0));
    RunSeconds(1.0);
    EXPECT_EQ(hostage->destination(), player->playerTrans->position());
    // 6 m is more than twice 1.5 m, so it runs where it walked at 3 m. It is also beyond the 4 m
    // needed to win it over, which therefore counts only for the first meeting.
    EXPECT_EQ(hostage->speed(), kit::AISpeed::Running);
    EXPECT_EQ(Saved().playerGold, gold + 50);
    EXPECT_EQ(goldEvents.size(), 1u);

    // A new life pays again.
    engine::Ref<engine::GameObject> body = hostage->gameObject();
    // Releasing ends this life, and the next spawn has to begin with its marker shown and its
    // reward unpaid, whatever the last life left behind.
    FPSAIControl::Instance()->ReleaseAI(body);
    // 3 m is already within the 4 m, so this one follows without the player moving. The marker is
    // checked before any time runs, because it goes out once the hostage follows.
    engine::Ref<AIHostage> next = Spawn(3.0f);
    ASSERT_TRUE(next);
    EXPECT_TRUE(MarkerShown(*next));
    RunSeconds(2.0);
    EXPECT_TRUE(next->HasFollowTarget());
    EXPECT_EQ(Saved().playerGold, gold + 100);
    EXPECT_EQ(goldEvents.size(), 2u);
}

TEST_F(AIHostageTest, ItHasHalfTheSoldiersBaseHealth) {
    engine::Ref<AIHostage> hostage = Spawn(8.0f);
    ASSERT_TRUE(hostage);
    const int32_t soldiers = BattleData::AI->GetBaseHealth();
    // The expected value is rounded in the same way, so an odd base health does not fail the test.
    EXPECT_EQ(hostage->maxHealth, engine::Mathf::RoundToInt(0.5f * static_cast<float>(soldiers)));
    EXPECT_EQ(hostage->currentHealth, hostage->maxHealth);
    EXPECT_EQ(LivingT().end(), std::find(LivingT().begin(), LivingT().end(), hostage->gameObject()))
        << "hostages are not counted with the sides";
}

TEST_F(AIHostageTest, ItsFieldOfViewAndHitRuleComeFromItsTemplate) {
    struct Row {
        float fieldOfView;
        bool hitSetsTarget;
    };
    // The two rows differ in both values, so a fixed default could not pass both.
    for (const Row& row : {Row{45.0f, false}, Row{200.0f, true}}) {
        AISingleBaseData mould;
        mould.fieldOfView = row.fieldOfView;
        mould.getDamgeAndSetTarget = row.hitSetsTarget;
        engine::Ref<AIHostage> hostage = Spawn(8.0f, mould);
        ASSERT_TRUE(hostage);
        EXPECT_EQ(hostage->sight.fieldOfView, row.fieldOfView);
        EXPECT_EQ(hostage->getDamgeAndSetTarget, row.hitSetsTarget) << row.fieldOfView;
        EXPECT_EQ(hostage->sight.detectDistance, 6.0f) << "the hostage's own reach";
        // The first hostage is cleared away before the second row spawns at the same spot.
        FPSAIControl::Instance()->ReleaseAllAIObject();
    }
}

TEST_F(AIHostageTest, ItsDeathIsReportedOnceAndOnlyThePlayersKillIsRecordedWithItsWeapon) {
    struct Row {
        const char* name;
        kit::Attacker attacker;
        std::size_t kills;
    };
    const Row rows[] = {{"by the player", kit::Attacker::Player(), 1},
                        {"by a soldier", kit::Attacker::Body(4, 0), 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both lists are emptied for each row, since the counts below are absolute.
        BattleData::BattleEndTask.killEnemyDatas.clear();
        deaths.clear();
        engine::Ref<AIHostage> hostage = Spawn(8.0f);
        ASSERT_TRUE(hostage);
        hostage->isImmortal = false;
        kit::DamageInfo hit;
        hit.value = 1000;
        hit.reaction_id = kit::DamageInfo::HeadReaction;
        hit.killWeapon = static_cast<int32_t>(KillWeaponType::M67);
        // The row's name travels as the damage type, so the death report shows which hit it came
        // from.
        hit.damageType = row.name;
        hit.attacker = row.attacker;
        DamageSpawned(hostage->gameObject(), hit);
        // The same deadly hit lands twice: the second one finds a dead body and must add neither a
        // report nor a kill.
        DamageSpawned(hostage->gameObject(), hit);
        EXPECT_TRUE(hostage->isDead());
        EXPECT_EQ(deaths, std::vector<std::string>{row.name});
        EXPECT_FALSE(MarkerShown(*hostage));
        // The death is reported for both attackers, but only the player's entry reaches the
        // battle's kill list. This is an assert because the next check reads element 0.
        ASSERT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), row.kills);
        if (row.kills > 0) {
            EXPECT_EQ(BattleData::BattleEndTask.killEnemyDatas[0].killWeaponType, KillWeaponType::M67);
        }
        FPSAIControl::Instance()->ReleaseAI(hostage->gameObject());
    }
}

TEST_F(AIHostageTest, APoseIsDrawnOverTheWholeListAndAnEmptyListKeepsThePose) {
    engine::Ref<AIHostage> hostage = Spawn(8.0f);
    ASSERT_TRUE(hostage);
    hostage->movesetID = {4, 5, 6};
    std::set<float> drawn;
    // With three poses, the chance that 200 even draws miss a given one is (2/3)^200, about 1 in
    // 10^35, so a missing value means it cannot be drawn.
    for (int i = 0; i < 200; ++i) {
        hostage->RandomMovesetID();
        drawn.insert(hostage->moveSetID());
    }
    EXPECT_EQ(drawn, (std::set<float>{4, 5, 6})) << "the last entry too";
    // Copied before the list is emptied, because the draw from an empty list must leave exactly
    // this value.
    const float pose = hostage->moveSetID();
    hostage->movesetID.clear();
    hostage->RandomMovesetID();
    EXPECT_EQ(hostage->moveSetID(), pose);
}

} // namespace
} // namespace game::testing_battle
