/*
 * Checks how a camera turns world points into viewport and screen positions and back, which camera
 * counts as the main one, and how its aspect is worked out. The fixture resets the runtime around
 * each test and fixes the screen at 1600 by 800, and the expected pixels and aspects depend on
 * that size. Cameras are built through one helper that sets name, tag and depth, the inputs the
 * main camera choice is tested with.
 */
#include "platform/engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The reset comes before the size is set, so the tests start from an empty runtime with a
    // screen that is twice as wide as it is high.
    void SetUp() override {
        Runtime::Reset();
        Screen::SetSize(1600, 800);
    }
    void TearDown() override { Runtime::Reset(); }
    static Ref<Camera> MakeCamera(const char* name, const char* tag, float depth) {
        auto object = GameObject::Create(name);
        object->SetTag(tag);
        auto camera = object->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    }
};

} // namespace

TEST_F(CameraTest, PointsMapToTheViewportAndScreenAndBack) {
    auto camera = MakeCamera("eye", "MainCamera", 0);
    camera->fieldOfView = 90.0f; // tan(45) = 1: the view spans +-z vertically, +-2z horizontally
    camera->transform()->SetPosition({0, 1, 0});
    struct Row {
        const char* name;
        Vector3 world;
        Vector3 viewport;
    };
    // The camera sits at y = 1, so {20, 11, 10} lies 20 right, 10 up and 10 ahead. At that depth
    // the view reaches 20 sideways and 10 upwards, which makes the point the corner (1, 1). The
    // viewport z is the distance ahead in world units, not a 0 to 1 depth.
    const Row rows[] = {{"straight ahead is the centre", {0, 1, 10}, {0.5f, 0.5f, 10}},
                        {"top right corner", {20, 11, 10}, {1, 1, 10}},
                        {"bottom left corner", {-20, -9, 10}, {0, 0, 10}},
                        {"behind the camera has z below 0", {0, 1, -5}, {0.5f, 0.5f, -5}}};
    for (const Row& row : rows) {
        Vector3 v = camera->WorldToViewportPoint(row.world);
        EXPECT_NEAR(v.x, row.viewport.x, 1e-4f) << row.name;
        EXPECT_NEAR(v.y, row.viewport.y, 1e-4f) << row.name;
        EXPECT_NEAR(v.z, row.viewport.z, 1e-4f) << row.name;
        // The way back is checked only for points in front of the camera.
        if (row.viewport.z > 0) {
            Vector3 back = camera->ViewportToWorldPoint(v);
            EXPECT_LT(Vector3::Distance(back, row.world), 1e-3f) << row.name;
        }
    }
    Vector3 screen = camera->WorldToScreenPoint({20, 11, 10});
    EXPECT_NEAR(screen.x, 1600, 0.1f);
    EXPECT_NEAR(screen.y, 800, 0.1f);
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0)); // now looking along +x
    EXPECT_NEAR(camera->WorldToViewportPoint({10, 1, 0}).z, 10.0f, 1e-3f);
}

TEST_F(CameraTest, AScreenPointRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
    auto camera = MakeCamera("eye", "MainCamera", 0);
    camera->transform()->SetPosition({1, 2, 3});
    camera->transform()->SetRotation(Quaternion::Euler(20, 30, 0));
    Vector3 target(4, 1, 12);
    Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    // Both vectors have length 1, so a dot product of 1 means they point the same way.
    Vector3 toTarget = (target - ray.origin).normalized();
    EXPECT_NEAR(Vector3::Dot(toTarget, ray.direction), 1.0f, 1e-4f);
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane, 1e-3f);
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledTaggedBaseCameraWithTheLowestDepth) {
    EXPECT_FALSE(Camera::main());
    // The lowest depth of all, -5, goes to the camera without the tag, and the overlay's 0 is also
    // below 1. A choice by depth alone would therefore pick a wrong camera.
    auto untagged = MakeCamera("ui", "Untagged", -5);
    auto high = MakeCamera("high", "MainCamera", 3);
    auto low = MakeCamera("low", "MainCamera", 1);
    auto overlay = MakeCamera("overlay", "MainCamera", 0);
    overlay->renderType = CameraRenderType::Overlay;
    high->cameraStack.push_back(overlay);
    EXPECT_EQ(Camera::main(), low);
    low->SetEnabled(false);
    EXPECT_EQ(Camera::main(), high);
    high->gameObject()->SetActive(false);
    EXPECT_FALSE(Camera::main());
    EXPECT_EQ(Camera::allCameras().front(), untagged);
}

TEST_F(CameraTest, TheAspectFollowsTheScreenAndTheViewportRectUnlessSet) {
    auto camera = MakeCamera("eye", "MainCamera", 0);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // Half the width leaves 800 by 800 pixels, an aspect of 1.
    camera->rect = {0, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
}
