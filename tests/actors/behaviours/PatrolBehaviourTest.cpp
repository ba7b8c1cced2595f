/*
 * Drives the patrol actions step by step, each in a one-state graph against a fake soldier. A test
 * sets the body's position, path flags, waypoint or claim table, calls UpdateGraph() and then
 * checks the orders, the claims and the controller's timers. Waiting is simulated either by
 * writing a timer directly or by moving the body's clock forward, so no real time passes. Since an
 * action may choose a target in one update and act on it in the next, the number and order of the
 * updates are part of what is tested. The last tests cover weighted choice and documents refused
 * at load.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "tests/actors/behaviours/FakeSoldierBody.h"

namespace behaviours_test {
namespace {

using game::RuntimeWaypoint;

class PatrolBehaviourTest : public ::testing::Test {
protected:
    // The reset runs on both sides of a test, so it neither inherits objects from an earlier one
    // nor leaves its own behind.
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // Each call makes a new object and controller, and so starts with timers of its own. Tests
    // that need progress across updates must keep the returned controller.
    engine::Ref<kit::FSMBehaviourController> Runner(const nlohmann::json& action) {
        auto fsm = engine::GameObject::Create("body")->AddComponent<kit::FSMBehaviourController>();
        fsm->SetGraph(OneState(action));
        return fsm;
    }
    // One visitor fills a waypoint by default, and the area radius is fixed at 1; the distances
    // used in the tests below are chosen around that radius.
    static RuntimeWaypoint Point(engine::Vector3 at, float stay, int32_t visitors = 1) {
        RuntimeWaypoint point;
        point.position = at;
        point.timeToStay = stay;
        point.maxVisitors = visitors;
        point.areaRadius = 1.0f;
        return point;
    }
    // Finds the entry anywhere in the journal, so it proves that a call was made but not when.
    static bool Has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

// One update per stage: choose the waypoint, walk to it, enter and stay, then leave for the next.
// Adding or dropping an update would shift each check after it.
TEST_F(PatrolBehaviourTest, ABodyWalksInEntersStaysItsTimeThenLeavesForTheNextWaypoint) {
    game::RuntimeWaypointArea area;
    area.waypoints = {Point({0, 0, 10}, 1.0f), Point({10, 0, 10}, 0.0f)};
    FakeSoldierBody body;
    // The body keeps pointers into this vector, so waypoints must not be added once it is in use.
    body.area = &area;
    auto fsm = Runner({{"name", "vPatrolAction B (Patrol)"}});

    fsm->UpdateGraph(body); // no target yet: the first waypoint is chosen
    ASSERT_EQ(body.waypoint, &area.waypoints[0]);
    fsm->UpdateGraph(body); // far: walks there facing its path
    EXPECT_EQ(body.moveGoal, area.waypoints[0].position);
    EXPECT_FALSE(area.waypoints[0].IsOnWay(body.id));

    // Half a unit short of the waypoint at z = 10, so inside its radius of 1.
    body.position = {0, 0, 9.5f};
    body.arrived = true;
    fsm->UpdateGraph(body);
    EXPECT_TRUE(area.waypoints[0].IsOnWay(body.id)) << "entered when within reach and free";
    EXPECT_EQ(body.orders.back(), "Stop") << "stays";
    EXPECT_TRUE(fsm->timers().Contains("Patrol"));

    // Writes the waypoint's full stay of 1 second into the timer instead of moving the clock.
    fsm->timers().Set("Patrol", 1.0f); // its time is up
    fsm->UpdateGraph(body);
    EXPECT_FALSE(area.waypoints[0].IsOnWay(body.id));
    EXPECT_EQ(body.waypoint, &area.waypoints[1]);
    // A value left over from this waypoint would count towards the stay at the next one.
    EXPECT_EQ(fsm->timers().Get("Patrol"), 0.0f);
    EXPECT_TRUE(Has(body.calls, "ClearVisited"));
}

TEST_F(PatrolBehaviourTest, ABodyStandingInItsWaypointWithoutAPathStaysItsTimeAndGoesOn) {
    game::RuntimeWaypointArea area;
    area.waypoints = {Point({0, 0, 10}, 1.0f), Point({10, 0, 10}, 0.0f)};
    FakeSoldierBody body;
    body.area = &area;
    auto fsm = Runner({{"name", "vPatrolAction B (Patrol)"}});
    fsm->UpdateGraph(body); // the first waypoint is chosen
    // A stop in combat dropped its path inside the waypoint's reach: nothing left to walk.
    body.position = {0, 0, 9.5f};
    // The difference from the test above: the body has not been marked as arrived, it just has no
    // path left. An action that waited for an arrival would hang here.
    body.hasPath = false;
    fsm->UpdateGraph(body);
    ASSERT_TRUE(area.waypoints[0].IsOnWay(body.id));
    EXPECT_EQ(body.orders.back(), "Stop") << "stays, not waiting to walk in";
    EXPECT_TRUE(fsm->timers().Contains("Patrol"));
    fsm->timers().Set("Patrol", 1.0f);
    fsm->UpdateGraph(body);
    EXPECT_EQ(body.waypoint, &area.waypoints[1]);
}

// Three cases in one run: full and still outside the radius means wait, free again means enter,
// and full but reached means move on.
TEST_F(PatrolBehaviourTest, AFullWaypointIsSkippedOnceReachedAndASecondBodyEntersAfterTheFirstLeft) {
    game::RuntimeWaypointArea area;
    area.waypoints = {Point({0, 0, 0}, 5.0f), Point({20, 0, 0}, 5.0f)};
    // With a limit of one visitor this fills the waypoint. Id 7 only has to differ from the body's
    // default id of 1.
    area.waypoints[0].Enter(7); // another body stands there
    FakeSoldierBody body;
    body.area = &area;
    body.waypoint = &area.waypoints[0];
    body.position = {0, 0, 1.8f}; // within reach, outside the radius: waits
    auto fsm = Runner({{"name", "vPatrolAction B (Patrol)"}});
    fsm->UpdateGraph(body);
    EXPECT_EQ(body.waypoint, &area.waypoints[0]);
    EXPECT_FALSE(area.waypoints[0].IsOnWay(body.id));

    area.waypoints[0].Exit(7);
    fsm->UpdateGraph(body);
    EXPECT_TRUE(area.waypoints[0].IsOnWay(body.id)) << "free again: the waiting body enters";

    // The body has to leave before 7 can take the single place again.
    area.waypoints[0].Exit(body.id);
    area.waypoints[0].Enter(7);
    body.position = {0, 0, 0.5f}; // reached while full
    fsm->UpdateGraph(body);
    EXPECT_EQ(body.waypoint, &area.waypoints[1]) << "a full waypoint that is reached is skipped";
}

TEST_F(PatrolBehaviourTest, LeavingACrouchWaypointStandsUpAndAJumpWaypointOpensTheTriggerOnlyWhenLeft) {
    game::RuntimeWaypointArea area;
    area.waypoints = {Point({0, 0, 0}, 1.0f), Point({20, 0, 0}, 1.0f)};
    // Both flags sit on the same waypoint, so the test can tell their timing apart: crouching
    // shows during the stay, while the jump call must not appear until the body leaves.
    area.waypoints[0].triggerCrouch = true;
    area.waypoints[0].triggerJump = true;
    FakeSoldierBody body;
    body.area = &area;
    body.waypoint = &area.waypoints[0];
    body.arrived = true;
    auto fsm = Runner({{"name", "vPatrolAction B (Patrol)"}});
    fsm->UpdateGraph(body);
    EXPECT_TRUE(body.crouching);
    EXPECT_FALSE(Has(body.calls, "OpenJump"));
    // Well past the stay of 1 second, so the next update leaves.
    fsm->timers().Set("Patrol", 5.0f);
    fsm->UpdateGraph(body);
    EXPECT_FALSE(body.crouching);
    EXPECT_TRUE(Has(body.calls, "OpenJump"));
}

TEST_F(PatrolBehaviourTest, WithoutAnAreaTheBodyGoesHomeAndPatrolActionsLeaveOtherKindsAlone) {
    FakeSoldierBody body;
    auto fsm = Runner({{"name", "vPatrolAction B (Patrol)"}});
    fsm->UpdateGraph(body);
    // With no area the journal's last entry is the strafe overload that takes a look. The fake
    // puts home at the origin.
    EXPECT_EQ(body.orders.back(), "StrafeMoveTo look");

    FakeSoldierBody fighter;
    // Not a shooter, so the same action must give no order at all, not even a stop.
    fighter.shooter = false;
    Runner({{"name", "vPatrolAction B (Patrol)"}})->UpdateGraph(fighter);
    EXPECT_TRUE(fighter.orders.empty());
}

// A standing ambush point turned to a yaw of 90 degrees, which is the centre that the look-around
// test measures its swings from. The view angle of 30 gives that test its upper limit of 15, half
// to each side.
game::LevelCombatPointData AmbushAt(int32_t id, engine::Vector3 at) {
    game::LevelCombatPointData point;
    point.pointID = id;
    point.position = at;
    point.pointType = game::AICombatPointType::AmbushPoint;
    point.speed = 1;
    point.postureType = game::AIPostureType::Standing;
    point.checkFOV = 30.0f;
    point.eulerAngles = {0, 90, 0};
    return point;
}

TEST_F(PatrolBehaviourTest, AmbushPatrolNeverReclaimsThePointItJustLeftSoTwoPointsAlternate) {
    // Declared before the body so that it outlives the claim table the body holds.
    std::vector<game::LevelCombatPointData> points{AmbushAt(1, {2, 0, 0}), AmbushAt(2, {-2, 0, 0})};
    game::RuntimeWaypointArea area;
    area.waypoints = {Point({0, 0, 5}, 0.0f), Point({0, 0, -5}, 0.0f)};
    FakeSoldierBody body;
    body.claims = std::make_shared<game::CombatPointClaims>(points);
    body.area = &area;
    auto fsm = Runner({{"name", "vPatrolAction C (PatrolAmbush)"}});
    std::vector<int32_t> used;
    for (int i = 0; i < 4; ++i) {
        // Each pass starts again without a target waypoint and with the wait cleared, so each one
        // makes the action choose anew. What carries over is the claim from the pass before.
        body.waypoint = nullptr;
        fsm->timers().Set("WaitAmbushPoint", 0.0f);
        fsm->UpdateGraph(body); // no target waypoint: the next one, and an ambush point with it
        ASSERT_NE(body.combatPoint(), nullptr);
        used.push_back(body.combatPoint()->pointID);
        EXPECT_EQ(fsm->timers().Get("WaitAmbushPoint"), 1.0f);
    }
    // 3 - id swaps 1 and 2, so the check holds whichever point comes first: a start at 2 expects
    // 2, 1, 2, 1.
    EXPECT_EQ(used, (std::vector<int32_t>{used[0], 3 - used[0], used[0], 3 - used[0]}));
}

TEST_F(PatrolBehaviourTest, TheLookAroundAtAPointAlternatesSidesAndHoldsThePosture) {
    std::vector<game::LevelCombatPointData> points{AmbushAt(1, {0, 0, 0})};
    FakeSoldierBody body;
    body.claims = std::make_shared<game::CombatPointClaims>(points);
    // Starts in the wrong posture so that the point's standing posture has a visible effect.
    body.crouching = true;
    // Claimed by hand, since this test is about the behaviour at a point, not the search for one.
    // The point lies at the origin, where the body stands.
    body.GetCombatPoint(game::AICombatPointType::AmbushPoint, false, -1.0f, -1);
    auto fsm = Runner({{"name", "vPatrolAction A (Idle)"}});
    fsm->UpdateGraph(body); // first update: the draw timer is armed; the posture is held
    EXPECT_FALSE(body.crouching);
    EXPECT_TRUE(points[0].isTriggerStand);

    std::vector<bool> left;
    for (int i = 0; i < 4; ++i) {
        // Read before the update, because it tells which side the coming draw will use; the draw
        // flips it for the next.
        left.push_back(points[0].isCheckLeft);
        body.now += 3.0f; // past the 1-2 s interval: a fresh draw
        fsm->UpdateGraph(body);
        // Turns the look direction into degrees, with 0 along +z and 90 along +x. A yaw of 78
        // gives a swing of -12, which is a look to the left within the limits of 9 and 15; the
        // extra 0.01 allows for float rounding.
        const float yaw = std::atan2(points[0].tempV3.x, points[0].tempV3.z) * 57.29578f;
        const float swing = yaw - 90.0f;
        EXPECT_GE(std::abs(swing), 9.0f - 0.01f);
        EXPECT_LE(std::abs(swing), 15.0f + 0.01f);
        EXPECT_EQ(swing < 0.0f, left.back()) << "draw " << i;
    }
    EXPECT_NE(left[0], left[1]);
    EXPECT_NE(left[1], left[2]);
}

TEST_F(PatrolBehaviourTest, TheRandomAmbushIsWaitedOncePerBodyLifeOfItsTimers) {
    std::vector<game::LevelCombatPointData> points{AmbushAt(1, {0, 0, 4})};
    FakeSoldierBody body;
    body.claims = std::make_shared<game::CombatPointClaims>(points);
    auto fsm = Runner({{"name", "vPatrolAction G (MoveToRandomAmbush)"}});
    fsm->UpdateGraph(body); // claims
    ASSERT_NE(body.combatPoint(), nullptr);
    fsm->UpdateGraph(body); // runs in
    EXPECT_EQ(body.moveGoal, points[0].position);
    // The fake does not move on orders, so the test has to put the body at its goal.
    body.position = points[0].position;
    fsm->UpdateGraph(body); // in it: the wait is armed
    // Moves the body's clock on far enough to end the wait armed by the update before.
    body.now += 9.0f;
    fsm->UpdateGraph(body);
    EXPECT_EQ(fsm->timers().Get("AmbushInThePoint"), -1.0f);
    EXPECT_FALSE(body.HasCombatPoint(game::AICombatPointType::None));
    // The action has disabled the point, but that alone does not free the claim. Releasing it here
    // leaves the body without a point and the point free to claim, so the null below shows that
    // the action did not search again.
    body.claims->ReleaseCombatPoint(body.id);
    fsm->UpdateGraph(body);
    EXPECT_EQ(body.combatPoint(), nullptr) << "done: no second ambush";
}

TEST_F(PatrolBehaviourTest, ThePatrolRoutePicksByWeightOnEnterAndEmptyListsLeaveTheKindUnset) {
    FakeSoldierBody body;
    // Without lists there is nothing to pick, and the kind must stay as it was rather than fall
    // back to some default.
    Runner({{"name", "vShooterPatrolRoute"}, {"mask", 2}})->UpdateGraph(body);
    EXPECT_EQ(body.patrol, game::vAIPatrolActionType::None);

    int second = 0;
    for (int i = 0; i < 400; ++i) {
        // Cleared each time, so a pass that picked nothing cannot be counted by the kind left from
        // the previous one. The new runner per pass matters too, as the choice is made on entering
        // the state.
        body.patrol = game::vAIPatrolActionType::None;
        Runner({{"name", "vShooterPatrolRoute"},
                {"mask", 2},
                {"actions", {"Idle", "PatrolWaypoint"}},
                {"weights", {1, 3}}})
            ->UpdateGraph(body);
        second += body.patrol == game::vAIPatrolActionType::PatrolWaypoint ? 1 : 0;
    }
    // Weights 1 and 3 give the second action 3 / 4 of the picks, about 300 of 400. The tolerance
    // accepts roughly 268 to 332, more than three standard deviations each way, so chance failures
    // are rare.
    EXPECT_NEAR(second / 400.0, 0.75, 0.08);
}

TEST_F(PatrolBehaviourTest, ARouteWithWeightsThatDoNotMatchItsActionsIsRefusedAtLoad) {
    // Each document has a single fault, so each check covers its own rule: here the name is known
    // but the counts differ, 1 against 2, and below the counts match but the name is unknown.
    EXPECT_THROW(OneState({{"name", "vShooterPatrolRoute"}, {"actions", {"Idle"}}, {"weights", {1, 2}}}),
                 kit::BehaviourGraphError);
    EXPECT_THROW(OneState({{"name", "vShooterPatrolRoute"}, {"actions", {"Sleep"}}, {"weights", {1}}}),
                 kit::BehaviourGraphError);
}

} // namespace
} // namespace behaviours_test
