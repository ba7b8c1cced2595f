/*
 * Runs single combat actions against a fake soldier body that records the orders to move instead
 * of walking. Most tests give an action as JSON, put it in a one-state graph and step it with
 * UpdateGraph. Between updates a test writes to the body's fields to decide what it sees, where it
 * stands and what time it is. The first update enters the state, and later ones show how the
 * action goes on from there. The results are read back from the same body: goals, claimed combat
 * points and counted calls.
 */
#include <gtest/gtest.h>

#include "actors/behaviours/vShooterCombatActions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "tests/actors/behaviours/FakeSoldierBody.h"

namespace behaviours_test {
namespace {

class CombatBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    engine::Ref<kit::FSMBehaviourController> Runner(const nlohmann::json& action) {
        auto fsm = engine::GameObject::Create("body")->AddComponent<kit::FSMBehaviourController>();
        fsm->SetGraph(OneState(action));
        return fsm;
    }
    // A soldier at the origin with a target straight ahead at `distance`.
    static FakeSoldierBody Fighter(float distance) {
        FakeSoldierBody body;
        body.target = true;
        body.targetDistance = distance;
        body.targetPoint = {0, 0, distance};
        return body;
    }
    // The 360 degree field of view lets a point see the target in any direction, so distance and
    // the point left last are what decide between points.
    static game::LevelCombatPointData Point(int32_t id, game::AICombatPointType type, engine::Vector3 at) {
        game::LevelCombatPointData point;
        point.pointID = id;
        point.pointType = type;
        point.position = at;
        point.speed = 2;
        point.checkFOV = 360.0f;
        point.eulerAngles = {0, 0, 0};
        return point;
    }
};

TEST_F(CombatBehaviourTest, DistanceKeepingClosesInBacksOffOrHoldsWhileFacingTheTarget) {
    struct Row {
        const char* name;
        float distance;
        float step; // along the line to the target; the stopping distance is 0.5
    };
    // The limit of 32 m is 0.8 x a range of 40 m, and 32 itself still counts as inside, so the
    // body stays put there.
    const Row rows[] = {{"beyond 0.8 x range closes in", 33.0f, 1.5f},
                        {"inside the minimum backs off", 4.0f, -1.5f},
                        {"between holds", 20.0f, 0.0f},
                        {"at 0.8 x range exactly holds", 32.0f, 0.0f}};
    for (const Row& row : rows) {
        FakeSoldierBody body = Fighter(row.distance);
        // This body is given no combat points, so the bunker action has nowhere to run and falls
        // back on keeping its distance.
        Runner({{"name", "vShooterCombatAction C (MoveToBunker)"}})->UpdateGraph(body);
        EXPECT_NEAR(body.moveGoal.z, row.step, 1e-4f) << row.name;
        EXPECT_EQ(body.moveLook, engine::Vector3(0, 0, 1)) << row.name;
    }
}

TEST_F(CombatBehaviourTest, EnteringCombatStartsTheShotTimersAndEachUpdateAimsAndFiresWhenAllowed) {
    FakeSoldierBody body = Fighter(20.0f);
    auto fsm = Runner({{"name", "vShooterCombatAction A (Idle)"}});
    fsm->UpdateGraph(body);
    EXPECT_EQ(body.calls.front(), "InitAttackTime");
    // The body does not allow attacks yet, so entering the state must not fire.
    EXPECT_EQ(body.attacks, 0);
    body.canAttack = true;
    fsm->UpdateGraph(body);
    EXPECT_EQ(body.attacks, 1);
    EXPECT_EQ(body.movement, kit::CombatMovement::Combat);
}

TEST_F(CombatBehaviourTest, RandomStrafingSplitsTheDrawIntoSides) {
    struct Row {
        bool always;
        int32_t r;
        int32_t side;
    };
    // Over draws from 0 to 99, strafing without a pause gives 51 to side -1 and 49 to side 1.
    // Otherwise 0 to 30 go to -1, 31 to 69 stand still and 70 to 99 go to 1, that is 31, 39 and 30
    // draws.
    const Row rows[] = {{true, 0, -1},  {true, 50, -1}, {true, 51, 1},  {true, 99, 1},  {false, 30, -1},
                        {false, 31, 0}, {false, 69, 0}, {false, 70, 1}, {false, 0, -1}, {false, 99, 1}};
    for (const Row& row : rows) {
        game::vShooterCombatActionB action;
        action.alwaysStrafe = row.always;
        EXPECT_EQ(action.StrafeSideOf(row.r), row.side) << row.always << " " << row.r;
    }
}

TEST_F(CombatBehaviourTest, TheBunkerFighterRunsToAFreePointThatSeesTheTarget) {
    // The point out of reach comes first, so taking the first of the list would fail the test.
    std::vector<game::LevelCombatPointData> points{Point(1, game::AICombatPointType::BunterPoint, {30, 0, 0}),
                                                   Point(2, game::AICombatPointType::BunterPoint, {5, 0, 0})};
    points[0].checkFOV = 360.0f;
    FakeSoldierBody body = Fighter(20.0f);
    body.claims = std::make_shared<game::CombatPointClaims>(points);
    Runner({{"name", "vShooterCombatAction C (MoveToBunker)"}})->UpdateGraph(body);
    ASSERT_NE(body.combatPoint(), nullptr);
    EXPECT_EQ(body.combatPoint()->pointID, 2) << "the one within 20 m";
    EXPECT_EQ(body.moveGoal, points[1].position);
}

TEST_F(CombatBehaviourTest, TheAmbushFighterForgetsItsTargetOnReachingThePoint) {
    std::vector<game::LevelCombatPointData> points{
        Point(1, game::AICombatPointType::AmbushPoint, {0, 0, -3})};
    FakeSoldierBody body = Fighter(20.0f);
    body.claims = std::make_shared<game::CombatPointClaims>(points);
    auto fsm = Runner({{"name", "vShooterCombatAction D (MoveToAmbush)"}});
    fsm->UpdateGraph(body);
    EXPECT_EQ(body.orders.back(), "MoveTo");
    // The fake body does not walk; the test puts it on the point to play the arrival.
    body.position = points[0].position;
    fsm->UpdateGraph(body);
    EXPECT_FALSE(body.target);
    EXPECT_EQ(body.orders.back(), "Stop");
}

TEST_F(CombatBehaviourTest, BunkerHoppingNeverReturnsToThePointJustLeft) {
    std::vector<game::LevelCombatPointData> points{
        Point(1, game::AICombatPointType::BunterPoint, {3, 0, 0}),
        Point(2, game::AICombatPointType::BunterPoint, {-3, 0, 0})};
    FakeSoldierBody body = Fighter(20.0f);
    body.claims = std::make_shared<game::CombatPointClaims>(points);
    auto fsm = Runner({{"name", "vShooterCombatAction F (AlwaysMoveToBunker)"}});
    fsm->UpdateGraph(body);
    std::vector<int32_t> held;
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(body.combatPoint(), nullptr);
        held.push_back(body.combatPoint()->pointID);
        body.position = body.combatPoint()->position; // arrived: F hops on at once
        fsm->UpdateGraph(body);
    }
    // Which point is taken first is left open. As the ids are 1 and 2, 3 - id is the other one:
    // starting at 2 the list reads 2, 1, 2, 1.
    EXPECT_EQ(held, (std::vector<int32_t>{held[0], 3 - held[0], held[0], 3 - held[0]}));

    std::vector<game::LevelCombatPointData> single{Point(1, game::AICombatPointType::BunterPoint, {3, 0, 0})};
    FakeSoldierBody alone = Fighter(20.0f);
    alone.claims = std::make_shared<game::CombatPointClaims>(single);
    auto hop = Runner({{"name", "vShooterCombatAction E (SwitchOriginAndBunker)"}});
    hop->UpdateGraph(alone);
    alone.position = single[0].position;
    alone.now = 10.0f; // past its hold
    hop->UpdateGraph(alone);
    // A second update gives the action the chance to claim the point again, which it must not do.
    hop->UpdateGraph(alone);
    EXPECT_EQ(alone.combatPoint(), nullptr) << "the only point was just left: distance keeping";
}

TEST_F(CombatBehaviourTest, KeepWaypointPathWalksTheAreaFacingTheTarget) {
    game::RuntimeWaypointArea area;
    game::RuntimeWaypoint point;
    point.position = {10, 0, 0};
    area.waypoints = {point};
    FakeSoldierBody body = Fighter(20.0f);
    body.area = &area;
    // Points into the vector inside the area, so the waypoints must be complete before this and
    // the vector must not grow afterwards.
    body.waypoint = &area.waypoints[0];
    Runner({{"name", "vShooterCombatAction G (KeepWaypointPath)"}})->UpdateGraph(body);
    EXPECT_EQ(body.moveGoal, point.position);
    // The look is the offset to the target, (0, 0, 20), while the walk goes along x.
    EXPECT_EQ(body.moveLook, body.targetPoint - body.position);
}

TEST_F(CombatBehaviourTest, RandomActionsWithEmptyListsHaveNoRecordAndAJumpWaitsForMovement) {
    FakeSoldierBody body = Fighter(20.0f);
    auto empty = Runner({{"name", "vRandom Action (Single State)"}});
    empty->UpdateGraph(body);
    empty->UpdateGraph(body);
    EXPECT_FALSE(body.action.has_value());

    // A duration of 100 keeps this one record running through all the clock values below.
    auto jumper = Runner({{"name", "vRandom Action (Single State)"},
                          {"actions", {{{"type", "Jump"}, {"duration", 100}, {"tirggerInterval", 1}}}},
                          {"weights", {1}}});
    jumper->UpdateGraph(body);
    ASSERT_TRUE(body.action.has_value());
    for (int i = 1; i <= 4; ++i) {
        // The clock goes to 1.5, 3, 4.5 and 6, each step longer than the interval of 1, so what
        // holds the jump back is the standing body.
        body.now = 1.5f * static_cast<float>(i);
        jumper->UpdateGraph(body);
    }
    EXPECT_EQ(std::count(body.calls.begin(), body.calls.end(), "StrafeJump"), 0) << "a standing body waits";
    body.moving = true;
    body.inCombat = true;
    // The clock goes to 6.4, 6.8 and 7.2. These span 0.8 s, less than the interval, so one jump
    // fits.
    for (int i = 0; i < 3; ++i) {
        body.now += 0.4f;
        jumper->UpdateGraph(body);
    }
    EXPECT_EQ(std::count(body.calls.begin(), body.calls.end(), "StrafeJump"), 1) << "once per interval";
}

TEST_F(CombatBehaviourTest, ACrouchRecordStandsTheBodyUpWhenItEnds) {
    FakeSoldierBody body = Fighter(20.0f);
    // With a single record of weight 1 the random pick has one outcome.
    auto fsm = Runner({{"name", "vRandom Action (Single State)"},
                       {"actions", {{{"type", "Crouch"}, {"duration", 2}}}},
                       {"weights", {1}}});
    fsm->UpdateGraph(body);
    EXPECT_TRUE(body.crouching);
    body.now = 3.0f; // past its 2 s
    fsm->UpdateGraph(body);
    EXPECT_FALSE(body.crouching);
}

TEST_F(CombatBehaviourTest, TheCombatRouteSetsInCombatAlsoWithEmptyLists) {
    FakeSoldierBody body = Fighter(20.0f);
    // Without actions or weights there is nothing to pick, so the battle action stays None, but
    // the route must still mark the body as in combat.
    Runner({{"name", "vShooterCombatRoute"}, {"mask", 2}})->UpdateGraph(body);
    EXPECT_TRUE(body.inCombat);
    EXPECT_EQ(body.battle, game::vAIBattleActionType::None);
}

TEST_F(CombatBehaviourTest, AGrenadeIsThrownOncePerIntervalAtASeenTargetWithinReach) {
    struct Row {
        const char* name;
        float distance;
        bool seen;
        int throws;
    };
    const Row rows[] = {{"too near", 3.0f, true, 0},
                        {"in reach", 12.0f, true, 2},
                        {"too far", 30.0f, true, 0},
                        {"unseen", 12.0f, false, 0}};
    for (const Row& row : rows) {
        FakeSoldierBody body = Fighter(row.distance);
        body.target = row.seen;
        auto fsm = Runner({{"name", "vAI Throw Grenade"}, {"intervalMin", 8}, {"intervalMax", 15}});
        // The wait is drawn between 8 and 15, so the count is the same for any draw: at 5 no throw
        // is due, at 20 the first is, and the next, armed at 20, is due by 35 and seen at 40.
        for (const float now : {0.0f, 5.0f, 20.0f, 40.0f}) { // armed at 0, due by 15 and again by 35
            body.now = now;
            fsm->UpdateGraph(body);
        }
        EXPECT_EQ(std::count(body.calls.begin(), body.calls.end(), "Throw Grenade"), row.throws) << row.name;
    }
}

} // namespace
} // namespace behaviours_test
