// Systems that mirror transforms (physics, trails) each follow changes through the transform's
// change stamp, so one of them syncing never hides a change from another.

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/TrailRenderer.h"

using namespace engine;

namespace {

class TransformConsumersTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

} // namespace

TEST_F(TransformConsumersTest, PhysicsAndATrailBothSeeAMoveOfOneTransform) {
    auto crate = GameObject::Create("crate");
    crate->AddComponent<BoxCollider>();
    auto trail = crate->AddComponent<TrailRenderer>();
    // This frame records the starting point at the origin, the first of the two points expected at
    // the end.
    driver.RunFrames(1);

    crate->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    // The order matters: physics reads the change before the trail does. If syncing used up a mark
    // that both share, the next frame would add no second point.
    Physics::SyncTransforms();                   // physics mirrors the move first
    EXPECT_TRUE(crate->transform()->hasChanged); // left for game code to clear
    driver.RunFrames(1);

    RaycastHit hit;
    // The ray starts ten units above x = 5 and points straight down, so it hits only if the
    // collider went along with the transform.
    EXPECT_TRUE(Physics::Raycast({5.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(trail->GetPositions(), (std::vector<Vector3>{Vector3::zero(), {5.0f, 0.0f, 0.0f}}));
}

TEST_F(TransformConsumersTest, ATrailSeesTheMovesPhysicsWritesBack) {
    auto ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    ball->AddComponent<BoxCollider>();
    ball->AddComponent<Rigidbody>();
    auto trail = ball->AddComponent<TrailRenderer>();
    // The test never moves the ball after this point. Only the rigidbody's fall changes the
    // transform, so the points gathered here show that positions written by physics reach the
    // trail.
    driver.RunSeconds(0.5);
    // An assertion that ends the test, because the reads below need a last point and a point at
    // index 1.
    ASSERT_GE(trail->positionCount(), 3);
    EXPECT_LT(trail->GetPosition(trail->positionCount() - 1).y, 9.0f);
    EXPECT_LT(trail->GetPosition(trail->positionCount() - 1).y, trail->GetPosition(1).y);
}

TEST_F(TransformConsumersTest, AParentsMoveGivesEveryDescendantAFreshStampAndNoOneElse) {
    auto body = GameObject::Create("body");
    auto arm = GameObject::Create("arm");
    auto hand = GameObject::Create("hand");
    auto other = GameObject::Create("other");
    arm->transform()->SetParent(body->transform());
    hand->transform()->SetParent(arm->transform());
    // The stamps are read after the parenting, so a change made by SetParent itself cannot pass
    // for the effect of the rotation.
    const uint64_t armBefore = arm->transform()->changeVersion();
    const uint64_t handBefore = hand->transform()->changeVersion();
    const uint64_t otherBefore = other->transform()->changeVersion();

    body->transform()->Rotate({0.0f, 30.0f, 0.0f});
    // Only the body is turned. The arm is its child and the hand its grandchild, so the change has
    // to travel down two levels, and the two get stamps that differ from each other as well.
    EXPECT_NE(arm->transform()->changeVersion(), armBefore);
    EXPECT_NE(hand->transform()->changeVersion(), handBefore);
    EXPECT_NE(arm->transform()->changeVersion(), hand->transform()->changeVersion());
    EXPECT_EQ(other->transform()->changeVersion(), otherBefore);
    // Reading the pose gives no new stamp.
    const uint64_t handNow = hand->transform()->changeVersion();
    (void)hand->transform()->position();
    (void)hand->transform()->localToWorldMatrix();
    EXPECT_EQ(hand->transform()->changeVersion(), handNow);
}
