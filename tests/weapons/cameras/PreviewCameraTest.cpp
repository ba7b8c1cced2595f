/*
 * Plays preview shots on a camera: still, sliding between two points, or swinging its view towards
 * a point and back. ResetCamera starts a shot, and the driver then advances it while the tests
 * sample position and facing. Separately from the movement, a shot may ask for the next one after
 * a delay, which the fixture counts through a callback.
 */
#include "weapons/cameras/PreviewCamera.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "weapons/cameras/PreviewCameraPoint.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

class PreviewCameraTest : public ::testing::Test {
protected:
    Ref<PreviewCamera> camera;
    int switches = 0;
    HeadlessDriver driver;

    void SetUp() override {
        Runtime::Reset();
        camera = GameObject::Create("PreviewCamera")->AddComponent<PreviewCamera>();
        camera->switchNext = [this] { ++switches; };
    }
    void TearDown() override { Runtime::Reset(); }
    Vector3 Position() const { return camera->transform()->position(); }

    // A shot of 10 m along +x at a height of 2. The speed is in legs per second, not metres: 0.1
    // means 10 s from start to end, and 0 keeps the camera at the start.
    static LevelCameraData Slide(float speed) {
        LevelCameraData shot;
        shot.animType = PreviewCameraType::Movement;
        shot.animStart = {0, 2, 0};
        shot.animEnd = {10, 2, 0};
        shot.animSpeed = speed;
        return shot;
    }
};

TEST_F(PreviewCameraTest, AStillShotOnlyPlacesTheCameraAndWithoutADelayNeverAsksForTheNext) {
    LevelCameraData shot = Slide(0.0f);
    shot.forward = {0, 0, -1};
    camera->ResetCamera(shot);
    driver.RunSeconds(3.0);
    EXPECT_EQ(Position(), Vector3(0, 2, 0));
    EXPECT_EQ(camera->transform()->forward(), Vector3(0, 0, -1));
    EXPECT_EQ(switches, 0);

    shot.switchNextDelay = 2.0f;
    // Handing over the shot again starts its delay anew: nothing after 1.9 s, one request by 2.1
    // s, although 3 s had already passed on the first shot.
    camera->ResetCamera(shot);
    driver.RunSeconds(1.9);
    EXPECT_EQ(switches, 0);
    driver.RunSeconds(0.2);
    EXPECT_EQ(switches, 1);
}

TEST_F(PreviewCameraTest, ASlideTakesOneOverItsSpeedSecondsPerLegAndGoesBack) {
    camera->ResetCamera(Slide(0.1f));
    driver.RunSeconds(5.0);
    EXPECT_EQ(camera->transform()->forward(), Vector3(1, 0, 0)) << "faces along its way";
    EXPECT_NEAR(Position().x, 5.0f, 0.1f);
    driver.RunSeconds(5.1);
    EXPECT_NEAR(Position().x, 10.0f, 0.1f);
    // 15.1 s in all is one full leg of 10 s and about half of the way back, so x is near 5 again.
    driver.RunSeconds(5.0);
    EXPECT_NEAR(Position().x, 5.0f, 0.2f) << "on its way back";
}

TEST_F(PreviewCameraTest, ATurnSwingsTheViewToTheEndPointAndBackAndSwitchingOffEndsIt) {
    LevelCameraData shot;
    shot.animType = PreviewCameraType::Rotate;
    shot.forward = {0, 0, 1};
    shot.animEnd = {1, 0, 0}; // a unit way from the camera: the blend is even
    shot.animSpeed = 0.5f;
    shot.animDelay = 1.0f;
    shot.switchNextDelay = 3.0f;
    camera->ResetCamera(shot);
    driver.RunSeconds(0.9);
    EXPECT_EQ(camera->transform()->forward(), Vector3(0, 0, 1)) << "waits its delay";
    // At 3.1 s the delay of 1 s and a leg of 1 / 0.5 = 2 s are over, so the view has reached the
    // end point. The request for the next shot, due at 3 s, has come as well.
    driver.RunSeconds(2.2);
    EXPECT_NEAR(camera->transform()->forward().x, 1.0f, 0.01f);
    EXPECT_EQ(switches, 1);
    driver.RunSeconds(2.0);
    EXPECT_NEAR(camera->transform()->forward().z, 1.0f, 0.05f) << "back to its first view";

    camera->SetActive(false);
    const Vector3 facing = camera->transform()->forward();
    // Long enough for another swing and another request, so a camera that kept running would fail
    // one of the checks below.
    driver.RunSeconds(4.0);
    EXPECT_EQ(camera->transform()->forward(), facing);
    EXPECT_EQ(switches, 1);
}

TEST(PreviewCameraPointTest, APointTakesItsShotAndPutsItsEndPointAtTheShotsEnd) {
    // This test has no fixture, so it resets the runtime itself before and after.
    Runtime::Reset();
    auto point = GameObject::Create("Point")->AddComponent<PreviewCameraPoint>();
    point->targetPoint = GameObject::Create("End")->transform();
    // As a child, the end point is carried along by its parent. The check below therefore reads
    // (4, 5, 6) as a world position and not as an offset from (1, 2, 3).
    point->targetPoint->SetParent(point->transform());
    LevelCameraData shot;
    shot.animType = PreviewCameraType::Movement;
    shot.forward = {1, 0, 0};
    shot.animStart = {1, 2, 3};
    shot.animEnd = {4, 5, 6};
    shot.priority = 3;
    shot.switchNextDelay = 7.0f;
    shot.animSpeed = 0.25f;
    shot.animDelay = 0.5f;
    point->Init(shot);
    EXPECT_EQ(point->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(point->transform()->forward(), Vector3(1, 0, 0));
    EXPECT_EQ(point->targetPoint->position(), Vector3(4, 5, 6));
    EXPECT_EQ(point->animType, PreviewCameraType::Movement);
    EXPECT_EQ(point->priority, 3);
    EXPECT_EQ(point->switchDelay, 7.0f);
    EXPECT_EQ(point->animSpeed, 0.25f);
    EXPECT_EQ(point->animDelay, 0.5f);
    Runtime::Reset();
}

} // namespace
