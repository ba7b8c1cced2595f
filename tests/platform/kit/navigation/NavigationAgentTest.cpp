/*
 * Sends bodies over a navigation mesh with a wall in it and checks the route, the arrival, the
 * remaining distance and how soon a changed goal is taken up. A test sets a speed and a goal on
 * the controller, runs frames so that the path search and the walking can happen, then reads the
 * result from the controller or from the agent beneath it.
 */
#include "platform/kit/navigation/NavigationAgent.h"

#include <gtest/gtest.h>

#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/kit/controller/AIControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::Vector3;

namespace {

// A floor with a wall across x = 0 from z = -20 to z = 8; a body at (-6, 0, -6).
class NavigationAgentTest : public kit_test::KitFixture {
protected:
    engine::Ref<AIControllerBase> body;

    // The wall must stand before the mesh is built, or the mesh would run straight through it.
    void SetUp() override {
        KitFixture::SetUp();
        Floor();
        Solid("wall", {0, 1, -6}, {1, 2, 28});
        BuildNavMesh();
        body = Body<AIControllerBase>("soldier", {-6, 0, -6});
        body->BeginLife();
        body->navigationAgent()->SetStoppingDistance(1.0f);
    }
    Vector3 Position() const { return body->transform()->position(); }
};

TEST_F(NavigationAgentTest, ABodyFollowsAMovingGoalAroundTheWallAndArrivesByTheStoppingDistance) {
    body->SetSpeed(AISpeed::Running);
    // 240 steps of 1/60 m take the goal from z = -10 to z = -6, on the far side of the wall from
    // the body.
    Vector3 goal(6, 0, -10);
    float maxZ = -100.0f;
    for (int frame = 0; frame < 60 * 4; ++frame) { // the goal walks 4 m along the wall, then waits
        goal.z += 1.0f / 60.0f;
        body->MoveTo(goal);
        // Renewed in each pass, so that the path keeps up with the goal and does not wait for the
        // replanning interval.
        body->ForcePathUpdate(0.1f);
        driver.RunFrames(1);
        maxZ = std::max(maxZ, Position().z);
    }
    driver.RunUntil(
        [&] {
            maxZ = std::max(maxZ, Position().z);
            return body->IsArrived();
        },
        60 * 20);
    EXPECT_TRUE(body->IsArrived());
    EXPECT_GT(maxZ, 8.0f); // went round the wall's end, not through
    EXPECT_NEAR(Vector3::Distance(Position(), goal), 1.0f, 0.15f);
    EXPECT_LE(body->RemainingDistance(), body->StoppingDistance() + 0.05f) << "within the arrival slack";
}

TEST_F(NavigationAgentTest, ABodyWithNoStoppingDistanceArrivesAtItsGoal) {
    // Replaces the 1 m from SetUp, so the body has to reach the goal itself.
    body->navigationAgent()->SetStoppingDistance(0.0f);
    body->SetSpeed(AISpeed::Walking);
    body->MoveTo({-6, 0, -3});
    driver.RunUntil([&] { return body->IsArrived(); }, 60 * 5);
    EXPECT_TRUE(body->IsArrived()) << "still " << body->RemainingDistance() << " m to go";
    EXPECT_NEAR(Vector3::Distance(Position(), {-6, 0, -3}), 0.0f, 0.15f);
}

TEST_F(NavigationAgentTest, WithoutAPathTheRemainingDistanceIsInfiniteAndTheBodyHasNotArrived) {
    EXPECT_EQ(body->RemainingDistance(), engine::Mathf::Infinity);
    EXPECT_FALSE(body->IsArrived());
    // Setting a goal does not yet give a path; until the search is done the body must not count as
    // arrived.
    body->MoveTo({-6, 0, -2});
    EXPECT_FALSE(body->IsArrived()); // pending
    driver.RunFrames(2);
    // From z = -6 to z = -2 are 4 m, less what was walked in the two frames.
    EXPECT_NEAR(body->RemainingDistance(), 4.0f, 0.3f);
    body->Stop();
    EXPECT_EQ(body->RemainingDistance(), engine::Mathf::Infinity);
}

TEST_F(NavigationAgentTest, AMovingGoalIsReplannedOnTheIntervalUnlessUpdatesAreForced) {
    auto& agent = *body->navigationAgent();
    body->SetSpeed(AISpeed::Walking);
    body->MoveTo({-6, 0, 6});
    driver.RunUntil([&] { return agent.hasPath(); }, 5); // the crowd's search may take a frame or two
    ASSERT_TRUE(agent.hasPath());
    body->MoveTo({-8, 0, 6}); // moved, but inside the 0.5 s interval
    driver.RunFrames(1);
    EXPECT_NEAR(agent.agent().destination().x, -6.0f, 1e-4f);
    // 30 frames are 0.5 s; with the frame before them they carry the agent past the interval, and
    // the waiting goal at x = -8 is taken up.
    driver.RunFrames(30);
    EXPECT_NEAR(agent.agent().destination().x, -8.0f, 1e-4f);
    body->ForcePathUpdate(1.0f);
    body->MoveTo({-9, 0, 6});
    driver.RunFrames(1);
    EXPECT_NEAR(agent.agent().destination().x, -9.0f, 1e-4f);
}

TEST_F(NavigationAgentTest, TwoBodiesSentToOnePointKeepApart) {
    auto other = Body<AIControllerBase>("other", {-6, 0, -3});
    other->BeginLife();
    // The list copies the references, not the bodies, so both real bodies get the goal. They walk
    // the same line, the second one starting 3 m ahead.
    for (const auto& walker : {body, other}) {
        walker->navigationAgent()->SetStoppingDistance(0.1f);
        walker->SetSpeed(AISpeed::Running);
        walker->MoveTo({-6, 0, 4});
    }
    driver.RunFrames(60 * 6);
    const float apart = Vector3::Distance(Position(), other->transform()->position());
    EXPECT_GT(apart, 0.6f); // two 0.4 m capsules, not on top of each other
    EXPECT_LT(Vector3::Distance(other->transform()->position(), {-6, 0, 4}), 1.5f);
}

} // namespace
