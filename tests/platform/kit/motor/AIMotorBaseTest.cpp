/*
 * Drives jumps, rolls and the teardown of an AI body through simulated frames and checks where it
 * ends up, how long that took and whether it is freed. A movement is started by one call and then
 * left to the frames, with isJumping or isRolling telling when it has ended.
 */
#include "platform/kit/motor/AIMotorBase.h"

#include <gtest/gtest.h>

#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/kit/controller/AIControllerBase.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::Vector3;

namespace {

class AIMotorBaseTest : public kit_test::KitFixture {
protected:
    engine::Ref<AIControllerBase> body;

    // The floor comes before the mesh, and the mesh before the body whose agent walks on it. The 1
    // m stopping distance is what the blocked jump is measured against.
    void SetUp() override {
        KitFixture::SetUp();
        Floor();
        BuildNavMesh();
        body = Body<AIControllerBase>("jumper", {0, 0, 0});
        body->BeginLife();
        body->navigationAgent()->SetStoppingDistance(1.0f);
        driver.RunFrames(1);
    }
    Vector3 Position() const { return body->transform()->position(); }
};

TEST_F(AIMotorBaseTest, AJumpFollowsItsArcAndLastsJumpSpeedPerMeterSecondsWhateverItsLength) {
    // The arguments are the seconds a jump lasts and its height in metres: 6 m take 0.5 s here,
    // and a longer jump would only be faster.
    body->SetJumpParam(0.5f, 1.0f);
    const Vector3 start = Position(); // on the mesh surface
    body->JumpTo({6, start.y, 0});
    ASSERT_TRUE(body->isJumping());
    float top = 0.0f;
    int frames = 0;
    driver.RunUntil(
        [&] {
            ++frames;
            top = std::max(top, Position().y);
            return !body->isJumping();
        },
        600);
    EXPECT_NEAR(top - start.y, 1.0f, 0.01f); // 4 x height x (t - t²) peaks at t = 0.5
    EXPECT_EQ(frames, 30);                   // 0.5 s at 60 frames a second
    EXPECT_NEAR(Position().x, 6.0f, 0.05f);
    EXPECT_NEAR(Position().y, start.y, 0.01f);
}

TEST_F(AIMotorBaseTest, AJumpIsIgnoredWhileJumpingOrOffTheGround) {
    body->SetJumpParam(1.0f, 0.5f);
    body->JumpTo({4, 0, 0});
    // Ten frames are a sixth of the 1 s jump, so the second request comes in mid-flight.
    driver.RunFrames(10);
    body->JumpTo({-4, 0, 0}); // already jumping
    driver.RunUntil([&] { return !body->isJumping(); }, 600);
    EXPECT_NEAR(Position().x, 4.0f, 0.05f);
    body->navigationAgent()->agent().SetEnabled(false);
    body->transform()->SetPosition({4, 3, 0}); // in the air
    driver.RunFrames(1);
    ASSERT_FALSE(body->isGrounded());
    body->JumpTo({0, 0, 0});
    EXPECT_FALSE(body->isJumping());
}

TEST_F(AIMotorBaseTest, AJumpBlockedByAnObstacleLandsShortOfItByTheStoppingDistance) {
    // The crate is 3 m high, well above the 0.5 m arc, and its near face is at 3 - 0.25 = 2.75.
    Solid("crate", {3, 1.5f, 0}, {0.5f, 3, 4});
    body->SetJumpParam(0.5f, 0.5f);
    body->CheckJumpTo({6, 0, 0});
    ASSERT_TRUE(body->isJumping());
    driver.RunUntil([&] { return !body->isJumping(); }, 600);
    EXPECT_NEAR(Position().x, 2.75f - 1.0f, 0.05f); // the crate's face at 2.75, back by 1 m
    body->CheckJumpTo({-3, 0, 0});                  // a clear line lands on the point
    driver.RunUntil([&] { return !body->isJumping(); }, 600);
    EXPECT_NEAR(Position().x, -3.0f, 0.05f);
}

TEST_F(AIMotorBaseTest, ARollCoversSpeedTimesDurationAlongItsDirection) {
    body->rollSpeed = 5.0f;
    body->rollDuration = 0.4f;
    // 5 m/s for 0.4 s gives 2 m, although the vector is 3 long.
    body->RollTo({0, 0, 3}); // length does not matter, only the direction
    ASSERT_TRUE(body->isRolling());
    driver.RunUntil([&] { return !body->isRolling(); }, 600);
    EXPECT_NEAR(Position().z, 2.0f, 0.1f);
    EXPECT_NEAR(Position().x, 0.0f, 0.05f);
    EXPECT_NEAR(Vector3::Dot(body->transform()->forward(), {0, 0, 1}), 1.0f, 1e-3f);
}

TEST_F(AIMotorBaseTest, ADestroyedBodyThatHitAndTargetedAnotherIsFreed) {
    auto other = Body<AIControllerBase>("other", {3, 0, 0});
    driver.RunFrames(1);
    body->SetCurrentTarget(other);
    other->SetCurrentTarget(body);
    DamageInfo hit;
    hit.value = 1;
    hit.sender = other->transform();
    body->TakeDamage(hit);
    body->ragdollSwitch()->OnReceiveDamage(hit);
    // Weak pointers watch without keeping alive. The bodies target each other, so owning
    // references between them would form a cycle that never frees.
    std::weak_ptr<engine::Object> freed = body.shared();
    std::weak_ptr<engine::Object> runner = body->fsmBehaviour().shared();
    engine::Object::Destroy(body->gameObject());
    engine::Object::Destroy(other->gameObject());
    // The test's own references must go too, or the objects would outlive Destroy.
    body.reset();
    other.reset();
    driver.RunFrames(1);
    EXPECT_TRUE(freed.expired());
    EXPECT_TRUE(runner.expired());
}

} // namespace
