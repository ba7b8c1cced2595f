/*
 * Runs agents over a navigation mesh built from a scene's static colliders, stepping frames with a
 * headless driver and watching where the transforms go. The scene, active mesh, mesh cache and
 * crowd are reached through static calls, so each set-up starts by resetting the runtime and
 * clearing the cache, then places colliders, and only then builds the mesh. Setting a destination
 * merely starts planning; path results are meaningful once pathPending is false. The parameterised
 * tests hold steering alone and steering in the crowd to the same outcome.
 */
#include "platform/engine/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/navigation/NavMeshCrowd.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/navigation/WideFloor.h"

using namespace engine;

namespace {

// A 30 x 30 m floor with a wall across x = 0 from z = -15 to z = 8, built into the active mesh
// from the scene's static colliders, and one agent at (-6, 0, -6).
class NavMeshAgentTest : public ::testing::Test {
protected:
    Ref<NavMeshAgent> agent;
    HeadlessDriver driver;

    void SetUp() override {
        Runtime::Reset();
        // The cache outlives a scene, and the caching test counts its entries from the single mesh
        // built here.
        NavMesh::ClearCache();
        // Boxes are given by centre and full size: a 1 m thick floor centred at y = -0.5 has its
        // top at 0, and a 23 m wall centred at z = -3.5 spans -15 to 8.
        Solid("floor", {0, -0.5f, 0}, {30, 1, 30});
        Solid("wall", {0, 1, -3.5f}, {1, 2, 23});
        NavMesh::BuildFromStaticColliders();
        agent = Agent("soldier", {-6, 0, -6}, false);
    }
    void TearDown() override {
        Runtime::Reset();
        NavMesh::SetActive(nullptr);
    }
    // The object is positioned before the component is added, so the component is attached at its
    // final place and not at the origin.
    template <class T> static Ref<T> Placed(const char* name, Vector3 at) {
        auto object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object->AddComponent<T>();
    }
    static Ref<BoxCollider> Solid(const char* name, Vector3 centre, Vector3 size) {
        auto box = Placed<BoxCollider>(name, centre);
        box->SetSize(size);
        return box;
    }
    static Ref<NavMeshAgent> Agent(const char* name, Vector3 at, bool crowd) {
        auto added = Placed<NavMeshAgent>(name, at);
        added->SetUsesCrowd(crowd);
        return added;
    }
    Vector3 Position() const { return agent->transform()->position(); }
};

// The same contract steering alone (false) and in the crowd (true).
class NavMeshAgentModes : public NavMeshAgentTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        NavMeshAgentTest::SetUp();
        agent->SetUsesCrowd(GetParam());
    }
    // Frames until the path is planned: the next Update alone, a few shared steps in the crowd.
    int64_t RunUntilPlanned() {
        // The cap of 10 frames ends the run even if planning never finishes; the caller's own
        // checks then fail.
        return driver.RunUntil([&] { return !agent->pathPending(); }, 10);
    }
};

// The wide floor with its posts, and no agent yet.
class NavMeshAgentOnAWideFloor : public NavMeshAgentTest, public ::testing::WithParamInterface<bool> {
protected:
    // Repeats the reset instead of calling the base set-up, which would also place the wall and
    // the first agent. The base tear-down still applies, and each test has to assign `agent`
    // before using Position().
    void SetUp() override {
        Runtime::Reset();
        NavMesh::ClearCache();
        using namespace wide_floor;
        Solid("floor", {0, -0.5f, 0}, {2 * FloorHalfSize, 1, 2 * FloorHalfSize});
        for (const Post& post : Posts) {
            // Posts store half sizes and Solid takes full ones, so 0.35 becomes 0.7 m.
            Solid("post", post.centre, post.halfSize * 2.0f);
        }
        NavMesh::BuildFromStaticColliders();
    }
};

// Distance in plan from a point to the infinite line through `from` and `to`, ignoring height. The
// cross product is the area of a parallelogram, and dividing by its base leaves the height: for a
// line from (0, 0) to (4, 0) and a point (1, 3), 12 / 4 = 3. The ends must differ in x or z, or
// the divisor is zero.
float FromLine(const Vector3& point, const Vector3& from, const Vector3& to) {
    const Vector2 along(to.x - from.x, to.z - from.z);
    const Vector2 off(point.x - from.x, point.z - from.z);
    return std::abs(along.x * off.y - along.y * off.x) / along.magnitude();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(AloneAndInTheCrowd, NavMeshAgentModes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheCrowd" : "Alone"; });
INSTANTIATE_TEST_SUITE_P(AloneAndInTheCrowd, NavMeshAgentOnAWideFloor, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheCrowd" : "Alone"; });

// A goal 5 m off in plain sight, where the polygons between lead 8 m out round a post.
TEST_P(NavMeshAgentOnAWideFloor, AnAgentWalksStraightToAGoalInPlainSight) {
    const Vector3 from(-3.5f, 0, -8.5f);
    const Vector3 to(0.8f, 0, -6.3f);
    // Guards the premise: with a post within 1 m of the line, a bend in the walk could be
    // legitimate.
    ASSERT_TRUE(wide_floor::InPlainSight(from, to, 1.0f));
    agent = Agent("walker", from, GetParam());
    ASSERT_TRUE(agent->SetDestination(to));
    float strayed = 0.0f;
    driver.RunUntil(
        [&] {
            // Sampling inside the condition catches the largest deviation along the way, which the
            // final position could not show.
            strayed = std::max(strayed, FromLine(Position(), from, to));
            return !agent->pathPending() && agent->remainingDistance() < 0.05f;
        },
        60 * 10);
    EXPECT_LT(Vector2(Position().x - to.x, Position().z - to.z).magnitude(), 0.1f);
    EXPECT_LT(strayed, 0.1f);
}

TEST_P(NavMeshAgentModes, AnAgentReachesAGoalAroundAWallAndStopsShortByTheStoppingDistance) {
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({6, 0, -6}));
    EXPECT_TRUE(agent->pathPending());
    // Infinity while planning keeps a check such as "remaining distance below x" from reporting
    // arrival before a path exists.
    EXPECT_EQ(agent->remainingDistance(), Mathf::Infinity);
    EXPECT_LE(RunUntilPlanned(), GetParam() ? 5 : 1);
    EXPECT_FALSE(agent->pathPending());
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // From z = -6 to 8 is 14 m, so there and back is at least 28 m; the bound of 27 leaves a metre
    // of slack.
    EXPECT_GT(agent->remainingDistance(), 2 * 14.0f - 1.0f); // round the wall's end at z = 8
    EXPECT_GE(agent->path().corners.size(), 3u);
    float maxZ = -100;
    driver.RunUntil(
        [&] {
            maxZ = std::max(maxZ, Position().z);
            return agent->remainingDistance() <= agent->stoppingDistance + 0.01f;
        },
        60 * 30);
    EXPECT_NEAR(Vector3::Distance(Position(), {6, 0, -6}), 1.0f, 0.1f);
    EXPECT_GT(maxZ, 8.0f); // went round, not through
    driver.RunFrames(30);
    EXPECT_LT(agent->velocity().magnitude(), 0.05f);
    // The wish to move is gone as well, so the agent is at rest by its own steering and not merely
    // held in place.
    EXPECT_NEAR(agent->desiredVelocity().magnitude(), 0.0f, 1e-4f);
}

TEST_P(NavMeshAgentModes, AnAgentFollowsAMovingGoalByReplanning) {
    agent->transform()->SetPosition({-6, 0, 12});
    Vector3 goal(-6, 0, 12);
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // The goal covers 18 m in 9 s, which leaves 3 s of the 12 s run for the agent to close up.
        goal.x = std::min(goal.x + 2.0f / 60.0f, 12.0f); // walks away at 2 m/s, then waits
        // Called in each frame, even once the goal rests. An agent that dropped its progress at
        // each call would never get going.
        agent->SetDestination(goal);
        driver.RunFrames(1);
    }
    EXPECT_LT(Vector3::Distance(Position(), goal), 0.3f);
    EXPECT_NEAR(agent->path().corners.back().x, 12.0f, 0.1f);
}

TEST_P(NavMeshAgentModes, StoppedAgentsHoldAndResetPathAndWarpDropThePath) {
    agent->SetDestination({-6, 0, 6});
    driver.RunFrames(30);
    agent->SetIsStopped(true);
    // One second to brake before the position is sampled; the next 30 frames must then add no
    // drift.
    driver.RunFrames(60);
    Vector3 held = Position();
    driver.RunFrames(30);
    EXPECT_LT(Vector3::Distance(Position(), held), 1e-3f);
    // Stopping keeps the path. ResetPath drops it, and the remaining distance is then 0, not the
    // infinity of a pending plan.
    EXPECT_TRUE(agent->hasPath());
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // The target is 1.5 m up, yet the agent is expected on the mesh surface below it with x
    // unchanged.
    EXPECT_TRUE(agent->Warp({10, 1.5f, 10}));
    EXPECT_NEAR(Position().y, 0.0f, 0.2f);
    EXPECT_NEAR(Position().x, 10.0f, 0.01f);
    EXPECT_EQ(agent->isInCrowd(), GetParam());
    driver.RunFrames(10);
    EXPECT_NEAR(Position().x, 10.0f, 0.01f); // stays where it was put
    LogCapture log;
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
    EXPECT_TRUE(log.Contains("cannot warp off the navigation mesh"));
}

TEST_F(NavMeshAgentTest, AnAgentWithoutANavigationMeshRefusesADestinationWithALogLine) {
    // The agent itself stays enabled, so the missing mesh is the one reason for the refusal.
    NavMesh::SetActive(nullptr);
    LogCapture log;
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    EXPECT_TRUE(log.Contains("'soldier' needs an enabled agent and a navigation mesh"));
}

TEST_F(NavMeshAgentTest, TheSameStaticGeometryReusesTheCachedMeshAndMovedGeometryRebuilds) {
    auto first = NavMesh::active();
    // Compares the returned handles: an unchanged scene must give back the very same mesh, with no
    // second cache entry.
    EXPECT_EQ(NavMesh::BuildFromStaticColliders(), first);
    EXPECT_EQ(NavMesh::cachedCount(), 1u);
    auto crate = Solid("crate", {5, 0.5f, 5}, {1, 1, 1});
    crate->gameObject()->AddComponent<Rigidbody>(); // a moving body is not level geometry
    EXPECT_EQ(NavMesh::BuildFromStaticColliders(), first);
    // Shifting the wall by 1 m changes the geometry. The old mesh stays cached beside the new one,
    // hence two entries.
    GameObject::Find("wall")->transform()->SetPosition({1, 1, -3.5f});
    EXPECT_NE(NavMesh::BuildFromStaticColliders(), first);
    EXPECT_EQ(NavMesh::cachedCount(), 2u);
}

TEST_P(NavMeshAgentModes, ABodyThatMovesItselfTellsTheAgentWhereItWent) {
    // With updatePosition off the agent only says how it wants to move. The loop moves the
    // transform and then reports the place reached through SetNextPosition, so that the agent
    // steers from where the body really is.
    agent->updatePosition = false;
    agent->SetDestination({-6, 0, 6});
    RunUntilPlanned();
    for (int frame = 0; frame < 60 * 8; ++frame) { // the body follows half the agent's wish
        driver.RunFrames(1);
        // At half the desired speed, covering the 12 m in 8 s needs a desired speed averaging
        // about 3 m/s.
        Vector3 at = Position() + agent->desiredVelocity() * (0.5f / 60.0f);
        agent->transform()->SetPosition(at);
        agent->SetNextPosition(at);
        Vector3 apart = agent->nextPosition() - at;
        EXPECT_LT(Vector2(apart.x, apart.z).magnitude(), 0.01f); // on the mesh, a little above the floor
    }
    EXPECT_LT(Vector3::Distance(Position(), {-6, 0, 6}), 0.5f);
}

TEST_F(NavMeshAgentTest, AgentsInTheCrowdKeepApartWhereAgentsOnTheirOwnRunThroughOneAnother) {
    struct Row {
        const char* name;
        bool crowd;
        float nearestAtLeast, nearestBelow;
    };
    // Each row really uses one bound: alone, the agents must come within 0.3 m; in the crowd, they
    // must stay 0.8 m apart. The 0 and 100 switch off the other check.
    const Row rows[] = {{"alone", false, 0.0f, 0.3f}, {"in the crowd", true, 0.8f, 100.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Two agents swapping places along the open band north of the wall.
        auto west = Agent("west", {-8, 0, 11.5f}, row.crowd);
        auto east = Agent("east", {8, 0, 11.5f}, row.crowd);
        west->SetDestination({8, 0, 11.5f});
        east->SetDestination({-8, 0, 11.5f});
        float nearest = 100.0f;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            driver.RunFrames(1);
            nearest = std::min(
                nearest, Vector3::Distance(west->transform()->position(), east->transform()->position()));
        }
        EXPECT_GE(nearest, row.nearestAtLeast);
        EXPECT_LT(nearest, row.nearestBelow);
        // Both must also arrive, since agents that simply blocked each other would pass the
        // distance check too.
        EXPECT_LT(west->remainingDistance(), 0.3f);
        EXPECT_LT(east->remainingDistance(), 0.3f);
        // Removed before the next row, whose pair starts from the same two places.
        Object::DestroyImmediate(west->gameObject());
        Object::DestroyImmediate(east->gameObject());
    }
}

TEST_F(NavMeshAgentTest, AnAgentLeavesTheCrowdWhenDisabledOrSwitchedAndRejoinsOnANewMesh) {
    agent->SetUsesCrowd(true);
    agent->SetDestination({6, 0, -6});
    driver.RunFrames(10);
    ASSERT_TRUE(agent->isInCrowd());
    EXPECT_EQ(NavMeshCrowd::Instance().memberCount(), 1u);
    // Disabling takes effect at once, without a frame. After enabling, one frame is run before
    // membership is expected.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isInCrowd());
    EXPECT_EQ(NavMeshCrowd::Instance().memberCount(), 0u);
    agent->SetEnabled(true);
    driver.RunFrames(1);
    EXPECT_TRUE(agent->isInCrowd());

    // Without the wall the new mesh has a straight way: the rejoined agent plans again on it.
    Object::DestroyImmediate(GameObject::Find("wall"));
    // No destination is set again: the agent has to carry its old goal over to the new mesh.
    NavMesh::BuildFromStaticColliders();
    float maxZ = -100;
    driver.RunUntil(
        [&] {
            maxZ = std::max(maxZ, Position().z);
            return agent->hasPath() && agent->remainingDistance() < 0.05f;
        },
        60 * 10);
    EXPECT_TRUE(agent->isInCrowd());
    EXPECT_LT(Vector3::Distance(Position(), {6, 0, -6}), 0.15f);
    // Start and goal both lie at z = -6. The way round the old wall would have passed z = 8, so
    // staying below -4 proves the path was planned afresh.
    EXPECT_LT(maxZ, -4.0f);

    agent->SetUsesCrowd(false);
    EXPECT_FALSE(agent->isInCrowd());
    EXPECT_EQ(NavMeshCrowd::Instance().memberCount(), 0u);
    agent->SetDestination({-6, 0, -6});
    driver.RunFrames(60 * 6);
    EXPECT_LT(Vector3::Distance(Position(), {-6, 0, -6}), 0.15f);
}
