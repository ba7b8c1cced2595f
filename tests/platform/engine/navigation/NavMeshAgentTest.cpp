#include "platform/engine/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/system/Log.h"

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
        NavMesh::ClearCache();
        Solid("floor", {0, -0.5f, 0}, {30, 1, 30});
        Solid("wall", {0, 1, -3.5f}, {1, 2, 23});
        NavMesh::BuildFromStaticColliders();
        auto object = GameObject::Create("soldier");
        object->transform()->SetPosition({-6, 0, -6});
        agent = object->AddComponent<NavMeshAgent>();
    }
    void TearDown() override {
        Runtime::Reset();
        NavMesh::SetActive(nullptr);
    }
    static Ref<BoxCollider> Solid(const char* name, Vector3 centre, Vector3 size) {
        auto object = GameObject::Create(name);
        object->transform()->SetPosition(centre);
        auto box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    Vector3 Position() const { return agent->transform()->position(); }
};

} // namespace

TEST_F(NavMeshAgentTest, AnAgentReachesAGoalAroundAWallAndStopsShortByTheStoppingDistance) {
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({6, 0, -6}));
    EXPECT_TRUE(agent->pathPending());
    driver.RunFrames(1);
    EXPECT_FALSE(agent->pathPending());
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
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
    EXPECT_NEAR(agent->desiredVelocity().magnitude(), 0.0f, 1e-4f);
}

TEST_F(NavMeshAgentTest, AnAgentFollowsAMovingGoalByReplanning) {
    agent->transform()->SetPosition({-6, 0, 12});
    Vector3 goal(-6, 0, 12);
    for (int frame = 0; frame < 60 * 12; ++frame) {
        goal.x = std::min(goal.x + 2.0f / 60.0f, 12.0f); // walks away at 2 m/s, then waits
        agent->SetDestination(goal);
        driver.RunFrames(1);
    }
    EXPECT_LT(Vector3::Distance(Position(), goal), 0.3f);
    EXPECT_NEAR(agent->path().corners.back().x, 12.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, StoppedAgentsHoldAndResetPathAndWarpDropThePath) {
    agent->SetDestination({-6, 0, 6});
    driver.RunFrames(30);
    agent->SetIsStopped(true);
    driver.RunFrames(60);
    Vector3 held = Position();
    driver.RunFrames(30);
    EXPECT_LT(Vector3::Distance(Position(), held), 1e-3f);
    EXPECT_TRUE(agent->hasPath());
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_TRUE(agent->Warp({10, 1.5f, 10}));
    EXPECT_NEAR(Position().y, 0.0f, 0.2f);
    EXPECT_NEAR(Position().x, 10.0f, 0.01f);
    LogCapture log;
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
    EXPECT_TRUE(log.Contains("cannot warp off the navigation mesh"));
}

TEST_F(NavMeshAgentTest, AnAgentWithoutANavigationMeshRefusesADestinationWithALogLine) {
    NavMesh::SetActive(nullptr);
    LogCapture log;
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    EXPECT_TRUE(log.Contains("'soldier' needs an enabled agent and a navigation mesh"));
}

TEST_F(NavMeshAgentTest, TheSameStaticGeometryReusesTheCachedMeshAndMovedGeometryRebuilds) {
    auto first = NavMesh::active();
    EXPECT_EQ(NavMesh::BuildFromStaticColliders(), first);
    EXPECT_EQ(NavMesh::cachedCount(), 1u);
    auto crate = Solid("crate", {5, 0.5f, 5}, {1, 1, 1});
    crate->gameObject()->AddComponent<Rigidbody>(); // a moving body is not level geometry
    EXPECT_EQ(NavMesh::BuildFromStaticColliders(), first);
    GameObject::Find("wall")->transform()->SetPosition({1, 1, -3.5f});
    EXPECT_NE(NavMesh::BuildFromStaticColliders(), first);
    EXPECT_EQ(NavMesh::cachedCount(), 2u);
}
