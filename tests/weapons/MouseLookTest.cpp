/*
 * Checks how drag, angle limits, recoil, a target lock and a one-off turn move the view. Yaw is
 * applied to the body and pitch to the camera, its child, so the tests read one angle from each.
 * Look feeds a drag to a number of frames, while the MouseLook and the player data keep their
 * state between calls within a test.
 */
#include "weapons/MouseLook.h"

#include "battle/BattleData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

// Euler angles come back as 0 to 360, so 270 becomes -90 and can be compared with limits on both
// sides of zero.
float Signed(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

class MouseLookTest : public ::testing::Test {
protected:
    static constexpr float FrameStep = 1.0f / 60.0f;
    Ref<Transform> body;
    Ref<Transform> camera;
    MouseLook look;
    PlayerData player;

    void SetUp() override {
        // The runtime is global state, so it is reset before and after a test to keep objects from
        // reaching the next one.
        Runtime::Reset();
        body = GameObject::Create("Body")->transform();
        camera = GameObject::Create("Camera")->transform();
        camera->SetParent(body, false);
        look.Init(*body, *camera);
    }
    void TearDown() override { Runtime::Reset(); }

    void Look(Vector2 drag, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Set anew for each frame, so the drag is an amount per frame and not one for the
            // whole call.
            look.LookAxis = drag;
            look.LookRotation(*body, *camera, player, FrameStep);
        }
    }
    float Pitch() const { return Signed(camera->localEulerAngles().x); }
    float Yaw() const { return Signed(body->localEulerAngles().y); }
};

TEST_F(MouseLookTest, PitchStaysWithinTheVerticalLimitsWhileYawIsFree) {
    Look({0, -30}, 120); // 60 degrees down a frame
    EXPECT_NEAR(Pitch(), 90.0f, 0.5f);
    Look({0, 30}, 240);
    EXPECT_NEAR(Pitch(), -90.0f, 0.5f);

    Look({1, 0}, 60); // 2 degrees a frame, 120 degrees in all
    // Frames without drag let the smoothed view catch up with its target before the yaw is read.
    Look({}, 60);
    EXPECT_NEAR(Yaw(), 120.0f, 0.1f) << "no limit at 90 degrees";
}

TEST_F(MouseLookTest, AMountedGunsYawLimitsHoldAndResetClampFreesYawAgain) {
    // The pitch limits come first, then the yaw limits. The drag asks for far more than either, so
    // the view comes to rest at 40 and 30 degrees.
    look.SetRotateClamp(-30, 30, -40, 40, true, true);
    Look({5, -5}, 120);
    EXPECT_NEAR(Yaw(), 40.0f, 0.5f);
    EXPECT_NEAR(Pitch(), 30.0f, 0.5f);
    look.ResetClamp();
    Look({5, 0}, 10);
    EXPECT_GT(Yaw(), 45.0f);
    EXPECT_FLOAT_EQ(look.horizontalMaximumY, 40.0f) << "the yaw limits themselves stay";
}

TEST_F(MouseLookTest, ARecoilKickTurnsTheCameraAtOnceAndItDriftsBackAtTheRecoverRate) {
    player.CameraFireOffsetAble = true;
    player.CameraFireOffsetVer = 6.0f;
    player.CameraFireRecoverSpeed = 12.0f;
    Look({}, 1);
    EXPECT_FALSE(player.CameraFireOffsetAble) << "one kick per shot";
    // Upward pitch is negative. One frame recovers 12 / 60 = 0.2 of the kick, so 6 degrees up
    // become 4.8 within the same call.
    EXPECT_NEAR(Pitch(), -6.0f * (1.0f - 12.0f * FrameStep), 1e-2f) << "kicked up, then one recover step";
    Look({}, 3);
    EXPECT_LT(Pitch(), -1.0f);
    Look({}, 60);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-2f);
}

TEST_F(MouseLookTest, AHeldLockTurnsTheViewToItsAnglesAndIgnoresTheDrag) {
    player.AutoLockData_.AutoLockActive = true;
    player.AutoLockData_.AutoLockRotateAngles = {10, 40, 0};
    Look({3, 3}, 240);
    EXPECT_NEAR(Yaw(), 40.0f, 0.1f);
    EXPECT_NEAR(Pitch(), 10.0f, 0.1f);
    EXPECT_FLOAT_EQ(look.currentSmoothSpeed, player.AutoLockData_.AutoLockRecoverSpeed);
}

TEST_F(MouseLookTest, AOneOffTurnFacesTheBodyAtOnceAndLeavesTheCamera) {
    camera->SetLocalEulerAngles({20, 0, 0});
    // The argument is a direction, not angles: facing along +X is a yaw of 90 degrees.
    look.SetHandleLook({1, 0, 0});
    Look({}, 1);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 20.0f, 1e-3f);
    EXPECT_FALSE(look.handleLook);
}

} // namespace
