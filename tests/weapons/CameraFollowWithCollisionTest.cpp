/*
 * Checks the orbiting follow camera: how a target starts and stops it, how the input axes turn and
 * zoom it, and how a wall pulls it in. The tests call Orbit directly with a chosen step instead of
 * running frames, then read the component's public state. The two axes are static, so the fixture
 * zeroes them on both sides of a test.
 */
#include "weapons/CameraFollowWithCollision.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

class CameraFollowWithCollisionTest : public ::testing::Test {
protected:
    Ref<CameraFollowWithCollision> follow;
    Ref<Transform> ragdoll;

    void SetUp() override {
        Runtime::Reset();
        CameraFollowWithCollision::HorizontalAxis = 0.0f;
        CameraFollowWithCollision::VerticalAxis = 0.0f;
        follow = GameObject::Create("TPSFollowController")->AddComponent<CameraFollowWithCollision>();
        ragdoll = GameObject::Create("Ragdoll")->transform();
    }
    void TearDown() override {
        CameraFollowWithCollision::HorizontalAxis = 0.0f;
        CameraFollowWithCollision::VerticalAxis = 0.0f;
        Runtime::Reset();
    }
    void Orbit(int frames, float step = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            follow->Orbit(step);
        }
    }
};

TEST_F(CameraFollowWithCollisionTest, ATargetStartsTheOrbitLeftOfItsFacingAtTheWidestZoomAndNoneStopsIt) {
    ragdoll->SetEulerAngles({0, 100, 0});
    follow->SetTarget(ragdoll);
    EXPECT_TRUE(follow->updateActive());
    // The orbit starts 45 degrees to the left of the facing: 100 - 45 = 55.
    EXPECT_NEAR(follow->cameraRoationDelta, 55.0f, 1e-3f);
    EXPECT_FLOAT_EQ(follow->DistanceFromPlayerDelta, follow->maxDistanceFromPlayer);

    follow->SetTarget(nullptr);
    EXPECT_FALSE(follow->updateActive());
    Vector3 stopped = follow->transform()->position();
    Orbit(10);
    EXPECT_EQ(follow->transform()->position(), stopped);
}

TEST_F(CameraFollowWithCollisionTest, TheOrbitYawWrapsAndTheZoomStaysWithinItsLimits) {
    follow->SetTarget(ragdoll);
    CameraFollowWithCollision::HorizontalAxis = 1.0f; // 180 degrees a second
    CameraFollowWithCollision::VerticalAxis = -0.3f;  // zoom out
    for (int i = 0; i < 300; ++i) {
        Orbit(1);
        // At 180 degrees a second a frame adds 3 degrees, so the yaw may pass 360 by one step
        // before it wraps. The 300 frames make two and a half turns.
        EXPECT_LE(follow->cameraRoationDelta, 363.0f + 1e-3f) << "frame " << i;
        EXPECT_GE(follow->cameraRoationDelta, 0.0f) << "frame " << i;
        EXPECT_LE(follow->DistanceFromPlayerDelta, follow->maxDistanceFromPlayer);
    }
    CameraFollowWithCollision::HorizontalAxis = -1.0f;
    CameraFollowWithCollision::VerticalAxis = 0.5f; // zoom in
    for (int i = 0; i < 300; ++i) {
        Orbit(1);
        // The same allowance the other way round: one step of 3 degrees below zero.
        EXPECT_GE(follow->cameraRoationDelta, -3.0f - 1e-3f) << "frame " << i;
        EXPECT_GE(follow->DistanceFromPlayerDelta, follow->minDistanceFromPlayer);
    }
}

TEST_F(CameraFollowWithCollisionTest, AWallBringsTheCameraInFrontOfItHalfAMetreOut) {
    follow->SetTarget(ragdoll);
    follow->cameraRoationDelta = 0.0f;
    follow->cameraHeight = 0.0f;
    // A step of zero length works out the wanted position without letting any time pass. Yaw 0
    // puts it straight behind the target.
    Orbit(1, 0.0f);
    Vector3 wanted = follow->virtualCamMask; // behind the target along -z, 4.5 m up
    ASSERT_LT(wanted.z, -0.5f);
    auto wall = GameObject::Create("Wall");
    // The wall stands halfway between target and camera. It reaches from y = -8 to y = 12, so the
    // camera's line cannot pass over it.
    wall->transform()->SetPosition({0, 2, wanted.z / 2.0f});
    wall->AddComponent<BoxCollider>()->SetSize({20, 20, 0.1f});
    Orbit(1);
    // From the wall's centre, 0.05 is half its thickness and 0.5 the gap kept in front. A wanted z
    // of -4 would give -2 + 0.55 = -1.45.
    EXPECT_NEAR(follow->camPosition.z, wanted.z / 2.0f + 0.05f + 0.5f, 1e-3f);
    EXPECT_NEAR(follow->camPosition.y, wanted.y, 1e-4f) << "keeps the wanted height";
    // The transform may trail camPosition, so the two are compared after a further two seconds of
    // orbiting.
    Orbit(120);
    EXPECT_NEAR(follow->transform()->position().z, follow->camPosition.z, 1e-3f);
}

} // namespace
