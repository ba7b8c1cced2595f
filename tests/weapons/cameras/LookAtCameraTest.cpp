/*
 * Turns markers towards the main camera and checks the angles they end up with. The markers stand
 * at the origin and turn on physics steps, either in one go or by easing in. They depend on an
 * object tagged as the main camera; without one they keep their rotation.
 */
#include "weapons/cameras/LookAtCamera.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

class LookAtCameraTest : public ::testing::Test {
protected:
    HeadlessDriver driver;

    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
    static Ref<Camera> MainCamera(const Vector3& at) {
        auto object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition(at);
        return object->AddComponent<Camera>();
    }
    static Ref<LookAtCamera> Marker(bool smooth) {
        auto object = GameObject::Create("Marker");
        // Starting with pitch and roll makes it visible whether the marker was levelled or left
        // alone.
        object->transform()->SetEulerAngles({20, 0, 10});
        auto marker = object->AddComponent<LookAtCamera>();
        marker->useSmothRotation = smooth;
        return marker;
    }
};

TEST_F(LookAtCameraTest, AMarkerFacesTheMainCameraOnTheGroundPlaneAtOnceOrEasingIn) {
    // Seen from the origin the camera lies along +x, which is a yaw of 90. Its height of 8 must
    // not add a tilt.
    MainCamera({10, 8, 0});
    auto sharp = Marker(false);
    auto smooth = Marker(true);
    smooth->justY = true;
    driver.RunFrames(2); // one physics step
    EXPECT_NEAR(sharp->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(sharp->transform()->eulerAngles().z, 0.0f, 1e-3f);
    const float firstStep = smooth->transform()->eulerAngles().y;
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 45.0f) << "eases in";
    // Easing closes in on the angle gradually, hence the long run and the wider tolerance.
    driver.RunSeconds(3.0);
    EXPECT_NEAR(smooth->transform()->eulerAngles().y, 90.0f, 0.1f);
    EXPECT_NEAR(smooth->transform()->eulerAngles().x, 0.0f, 1e-3f) << "justY keeps it upright";
}

TEST_F(LookAtCameraTest, WithoutAMainCameraAMarkerStaysAsItIs) {
    auto marker = Marker(false);
    driver.RunSeconds(0.5);
    EXPECT_FALSE(marker->updateAble());
    EXPECT_NEAR(marker->transform()->eulerAngles().x, 20.0f, 1e-3f);
}

} // namespace
