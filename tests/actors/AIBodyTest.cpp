/*
 * Checks a soldier's life cycle and its claims on combat points, using real bodies on a small
 * floor with a navigation mesh. AIBodyTest prepares one soldier, a bot row and a template entry;
 * its tests start lives with InitAI and end them with ResetData. CombatPointTest builds on that
 * with a second soldier and a claims object shared by both, so that a claim by one body limits
 * what the other can get.
 */
#include "actors/AIBody.h"

#include <gtest/gtest.h>

#include "actors/CombatPointClaims.h"
#include "tests/actors/TestSoldier.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using actors_test::TestSoldier;
using engine::Ref;
using engine::Vector3;

namespace {

// Leaves InitAI to each test, since the side, the bot row and the death callback differ between
// them.
class AIBodyTest : public kit_test::KitFixture {
protected:
    Ref<TestSoldier> soldier;
    BotsDefine bot;
    AISingleTData entry;

    void SetUp() override {
        KitFixture::SetUp();
        Floor();
        BuildNavMesh();
        // Created after the floor and the mesh, so the body has ground to stand on from the start.
        soldier = Body<TestSoldier>("soldier", {0, 0, 0});
        bot.RobotName = "Hawk";
        // Read back as botID; CombatPointTest gives this same row to two bodies, so the serial is
        // not unique there.
        bot.RobotSerNum = 7;
        bot.RobotCountry = static_cast<CountryType>(5);
        entry.mouldData.patrolAction = vAIPatrolActionType::PatrolAmbush;
        entry.mouldData.battleAction = static_cast<vAIBattleActionType>(2);
    }
};

TEST_F(AIBodyTest, InitAIStoresTheSideTheRowAndTheTemplatesBehaviourKinds) {
    int reports = 0;
    soldier->InitAI(entry, &bot, FactionType::VB,
                    [&](const kit::DamageInfo&, const Ref<engine::GameObject>&) { ++reports; });
    EXPECT_EQ(soldier->faction, FactionType::VB);
    EXPECT_EQ(soldier->botID(), 7);
    EXPECT_EQ(soldier->countryType(), static_cast<CountryType>(5));
    EXPECT_EQ(soldier->patrolAction(), vAIPatrolActionType::PatrolAmbush);
    EXPECT_EQ(soldier->battleAction(), static_cast<vAIBattleActionType>(2));
    soldier->SendDeadDamage({});
    EXPECT_EQ(reports, 1);
    // Both the row and the callback may be null. The country must then fall back to 0 instead of
    // keeping the 5 from the previous call.
    soldier->InitAI(entry, nullptr, FactionType::T, nullptr);
    EXPECT_EQ(soldier->faction, FactionType::T);
    EXPECT_EQ(static_cast<int32_t>(soldier->countryType()), 0); // no row, no country
}

TEST_F(AIBodyTest, EveryLifeStartsWithAnEmptyBehaviourTimerStore) {
    // Held by reference across ResetData and the second InitAI, so the test relies on the store
    // being emptied in place, not replaced by another object.
    auto& timers = soldier->fsmBehaviour()->timers();
    soldier->InitAI(entry, &bot, FactionType::T, nullptr);
    // So late a deadline cannot simply run out during the test; only clearing the store explains
    // its absence.
    timers.Set("ambush", 1e6f); // the last life's deadline, far ahead
    soldier->ResetData();
    soldier->InitAI(entry, &bot, FactionType::T, nullptr);
    EXPECT_FALSE(timers.Contains("ambush"));
    EXPECT_EQ(timers.size(), 0u);
}

TEST_F(AIBodyTest, TheDeathIsReportedOncePerLifeWithTheFinalRecord) {
    std::vector<int32_t> values;
    auto report = [&](const kit::DamageInfo& d, const Ref<engine::GameObject>& body) {
        EXPECT_EQ(body, soldier->gameObject());
        values.push_back(d.value);
    };
    // The callback captures `values` by reference, so both lives append to the same list.
    soldier->InitAI(entry, &bot, FactionType::T, report);
    kit::DamageInfo hit;
    hit.value = 50;
    soldier->SendDeadDamage(hit);
    hit.value = 60;
    // Dropped, because this life has already reported its death with 50. After the reset the same
    // record is accepted, so three sends leave two entries, 50 and 60.
    soldier->SendDeadDamage(hit);
    soldier->ResetData();
    soldier->InitAI(entry, &bot, FactionType::T, report);
    soldier->SendDeadDamage(hit);
    EXPECT_EQ(values, (std::vector<int32_t>{50, 60}));
}

// Three points (ambush 1 and 2 at x = 2 and 4, bunker 3) and two soldiers sharing a bot serial.
class CombatPointTest : public AIBodyTest {
protected:
    std::vector<LevelCombatPointData> points;
    // One object for both bodies; separate ones would let each soldier claim point 1.
    std::shared_ptr<CombatPointClaims> claims;
    Ref<TestSoldier> twin;

    void SetUp() override {
        AIBodyTest::SetUp();
        points = {Point(1, AICombatPointType::AmbushPoint, {2, 0, 0}),
                  Point(2, AICombatPointType::AmbushPoint, {4, 0, 0}),
                  Point(3, AICombatPointType::BunterPoint, {6, 0, 0})};
        claims = std::make_shared<CombatPointClaims>(points);
        // At x = 1 the twin is nearer to point 1 than to point 2, so being handed point 2 later
        // shows that the soldier's claim was respected.
        twin = Body<TestSoldier>("twin", {1, 0, 0});
        for (const auto& body : {soldier, twin}) {
            body->levelCombatPoints = claims;
            body->InitAI(entry, &bot, FactionType::T, nullptr);
            // Matters to the standing test: 0.2 m from a point lies within this distance, 2 m does
            // not.
            body->navigationAgent()->SetStoppingDistance(0.5f);
        }
    }
    static LevelCombatPointData Point(int32_t id, AICombatPointType type, Vector3 at) {
        LevelCombatPointData point;
        point.pointID = id;
        point.pointType = type;
        point.position = at;
        return point;
    }
};

TEST_F(CombatPointTest, TwoBodiesWithOneSerialNeitherShareNorStealAClaim) {
    ASSERT_EQ(soldier->botID(), twin->botID());
    // The last two arguments are the reach, where 0 means no limit, and a point id to leave out,
    // where -1 leaves out none.
    LevelCombatPointData* first = soldier->GetCombatPoint(AICombatPointType::AmbushPoint, false, 0.0f, -1);
    LevelCombatPointData* second = twin->GetCombatPoint(AICombatPointType::AmbushPoint, false, 0.0f, -1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->pointID, 1);
    EXPECT_EQ(second->pointID, 2);
    EXPECT_EQ(soldier->combatPoint(), first); // the twin's claim left the soldier's alone
    // Releasing must go by body, not by serial: both have serial 7, so a match on the serial would
    // free the soldier's point too.
    twin->RelaseCombatPoint();
    EXPECT_EQ(soldier->combatPoint(), first);
    EXPECT_EQ(twin->combatPoint(), nullptr);
    // Point 1 stays the soldier's: with point 2 excluded the twin finds none.
    EXPECT_EQ(twin->GetCombatPoint(AICombatPointType::AmbushPoint, false, 0.0f, 2), nullptr);
}

TEST_F(CombatPointTest, ClaimingANewPointFirstUndoesTheCrouchOrStandThePreviousOneMade) {
    LevelCombatPointData* point = soldier->GetCombatPoint(AICombatPointType::AmbushPoint, false, 0.0f, -1);
    point->isTriggerCrouch = true;
    soldier->SetCrouching(true);
    // Claiming the bunker gives up the ambush point first. As that point had caused the crouch,
    // the soldier stands up again and the point's flag is cleared.
    soldier->GetCombatPoint(AICombatPointType::BunterPoint, false, 0.0f, -1);
    EXPECT_FALSE(soldier->IsCrouching());
    EXPECT_FALSE(point->isTriggerCrouch);
    EXPECT_FALSE(point->isAble);
    LevelCombatPointData* bunker = soldier->combatPoint();
    ASSERT_NE(bunker, nullptr);
    // The mirrored case: the point made the soldier stand, so releasing it brings the crouch back.
    bunker->isTriggerStand = true;
    soldier->RelaseCombatPoint();
    EXPECT_TRUE(soldier->IsCrouching());
    EXPECT_EQ(soldier->combatPoint(), nullptr);
}

TEST_F(CombatPointTest, HoldingAndStandingOnAPointAnswerByTypeAndDistance) {
    // None as the type asks whether any point is held, so it turns true once a claim of whatever
    // type succeeds.
    EXPECT_FALSE(soldier->HasCombatPoint(AICombatPointType::None));
    // A reach of 3 admits point 1 but not point 2, which is 4 m away.
    soldier->GetCombatPoint(AICombatPointType::AmbushPoint, false, 3.0f, -1); // point 1 lies 2 m away
    EXPECT_TRUE(soldier->HasCombatPoint(AICombatPointType::None));
    EXPECT_TRUE(soldier->HasCombatPoint(AICombatPointType::AmbushPoint));
    EXPECT_FALSE(soldier->HasCombatPoint(AICombatPointType::BunterPoint));
    EXPECT_FALSE(soldier->IsInCombatPoint(AICombatPointType::AmbushPoint));
    // Holding a point is not standing on it: the claim was made from 2 m away, and only now, at
    // 0.2 m, does the second question answer yes.
    soldier->transform()->SetPosition({2.2f, 0, 0});
    EXPECT_TRUE(soldier->IsInCombatPoint(AICombatPointType::AmbushPoint));
    soldier->ResetLastCombatPoint();
    EXPECT_FALSE(soldier->HasCombatPoint(AICombatPointType::AmbushPoint)); // held, no longer usable
}

TEST_F(CombatPointTest, WithoutAFreePointInReachTheBodyHoldsNone) {
    // Point 3 is the only bunker, so each request fails for its own reason: too far at 6 m against
    // 5, left out by id, then taken by the twin.
    EXPECT_EQ(soldier->GetCombatPoint(AICombatPointType::BunterPoint, false, 5.0f, -1), nullptr); // 6 m away
    EXPECT_EQ(soldier->GetCombatPoint(AICombatPointType::BunterPoint, false, 0.0f, 3), nullptr);  // excluded
    ASSERT_NE(twin->GetCombatPoint(AICombatPointType::BunterPoint, false, 0.0f, -1), nullptr);
    EXPECT_EQ(soldier->GetCombatPoint(AICombatPointType::BunterPoint, true, 0.0f, -1),
              nullptr); // held by the twin
    // The failed requests must not leave a half-made claim behind.
    EXPECT_FALSE(soldier->HasCombatPoint(AICombatPointType::None));
}

} // namespace
