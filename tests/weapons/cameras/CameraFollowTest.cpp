/*
 * Drives a follow camera with scripted pointer input and checks how it turns, follows the player
 * and holds the pointer. Each test builds a camera through one helper, plays a script or places a
 * target, runs the driver and reads the transform back. Turning comes from pointer moves, while
 * following happens on physics steps, so the tests run for either seconds or an exact number of
 * frames. Pointer lock, time scale and input source are global, which is why the runtime is reset
 * around each test.
 */
#include "weapons/cameras/CameraFollow.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/WidgetSystem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace game;

namespace {

// Maps an angle from the 0 to 360 range to -180 to 180, so that a small turn to the left compares
// as a small negative number: 350 gives -10, while 180 stays 180.
float Signed(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

class CameraFollowTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    LogCapture log; // the cameras without a target say so every physics step

    void SetUp() override {
        Runtime::Reset();
        WidgetSystem::Reset();
    }
    void TearDown() override {
        Runtime::Reset();
        WidgetSystem::Reset();
    }
    // A follow camera at `at` facing yaw `yaw`, set up by `configure` before it wakes.
    static Ref<CameraFollow> Camera(const Vector3& at, float yaw,
                                    const std::function<void(CameraFollow&)>& configure) {
        auto object = GameObject::Create("Follow Camera");
        object->transform()->SetPosition(at);
        object->transform()->SetEulerAngles({0, yaw, 0});
        // Switched off before the component is added, so that waking waits until the fields are
        // set. The default target and the pointer lock are taken up on waking and would otherwise
        // be decided with the default settings.
        object->SetActive(false);
        auto camera = object->AddComponent<CameraFollow>();
        configure(*camera);
        object->SetActive(true);
        return camera;
    }
    static float Yaw(const Ref<CameraFollow>& camera) { return Signed(camera->transform()->eulerAngles().y); }
    static void Play(const char* script) { Input::SetSource(ScriptedInput::Parse(script, "pointer.txt")); }
};

// 20 px to the right before, while and after the secondary button is held.
constexpr const char* TurnScript = "0.05 pointermove 20 0\n"
                                   "0.10 pointerdown secondary\n"
                                   "0.15 pointermove 20 0\n"
                                   "0.30 pointerup secondary\n"
                                   "0.35 pointermove 20 0\n";

TEST_F(CameraFollowTest, ItTurnsByTheHorizontalAxisOnlyWhileTheSecondaryButtonIsHeld) {
    struct Row {
        const char* name;
        float smoothing;
        float low, high; // yaw once the button is let go
    } rows[] = {{"at once", 0.0f, 30.0f, 30.0f}, {"smoothed", 5.0f, 5.0f, 25.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a fresh world, so SetUp is called again here; otherwise the camera of the
        // row before would still be alive and read the same input.
        SetUp();
        auto camera = Camera({0, 3, 0}, 0.0f, [&](CameraFollow& c) {
            c.followPlayerDefault = false;
            c.rotationSmooting = row.smoothing;
        });
        Play(TurnScript);
        driver.RunSeconds(0.6);
        // The script moves the pointer three times, but only the move at 0.15 s falls between
        // press and release. The angle is therefore 30 and not 90.
        EXPECT_FLOAT_EQ(camera->lookAngle(), 20.0f * 1.5f) << "one held move of 20 px at 1.5 a px";
        EXPECT_GE(Yaw(camera), row.low - 1e-3f);
        EXPECT_LE(Yaw(camera), row.high + 1e-3f);
        // The target rotation is there at once in both rows; smoothing only delays the transform
        // on its way to it.
        EXPECT_NEAR(Signed(camera->targetRot().eulerAngles().y), 30.0f, 1e-3f);
    }
}

TEST_F(CameraFollowTest, OnceReleasedItEasesBackToItsStartRotationWhenAskedTo) {
    for (bool force : {false, true}) {
        SCOPED_TRACE(force ? "forced back" : "left as turned");
        SetUp();
        auto camera = Camera({0, 3, 0}, 40.0f, [&](CameraFollow& c) {
            c.followPlayerDefault = false;
            c.forceStartRotation = force;
            c.forceStartRotationSpeed = 2.0f;
        });
        // The release comes at 0.35 s, after the first run of 0.3 s, so the first check still sees
        // the button held.
        Play("0.10 pointerdown secondary\n0.15 pointermove 20 0\n0.35 pointerup secondary\n");
        driver.RunSeconds(0.3);
        // The look angle starts from 0 and not from the camera's yaw of 40, so a held move of 20
        // px gives 30 and not 70.
        EXPECT_NEAR(Yaw(camera), 30.0f, 1e-3f) << "turned while held, no easing then";
        driver.RunSeconds(0.5);
        const float halfway = Yaw(camera);
        driver.RunSeconds(3.0);
        if (force) {
            EXPECT_GT(halfway, 31.0f);
            EXPECT_LT(halfway, 39.0f);
            EXPECT_NEAR(Yaw(camera), 40.0f, 0.05f);
        } else {
            EXPECT_NEAR(Yaw(camera), 30.0f, 1e-3f);
        }
    }
}

TEST_F(CameraFollowTest, ItDoesNotTurnWhileTimeStands) {
    auto camera = Camera({0, 3, 0}, 10.0f, [](CameraFollow& c) { c.followPlayerDefault = false; });
    Time::SetTimeScale(0.0f);
    // The script is the one that turns the camera by 30 elsewhere, so an angle of 0 here comes
    // from the stopped time and not from a lack of input.
    Play(TurnScript);
    driver.RunSeconds(0.6);
    EXPECT_EQ(camera->lookAngle(), 0.0f);
    EXPECT_NEAR(Yaw(camera), 10.0f, 1e-3f);
}

TEST_F(CameraFollowTest, ItClosesOnThePlayerByFollowSpeedPercentEachPhysicsStep) {
    struct Row {
        float followSpeed;
        // The goal is the player's x and z with y = 2 + 3, so (10, 5, -2). From (0, 3, 0), 50
        // percent of the way is (5, 4, -1). 250 is held at 100 percent and lands on the goal, and
        // -50 is held at 0 and does not move.
        Vector3 afterOneStep;
    } rows[] = {{50.0f, {5, 4, -1}}, {250.0f, {10, 5, -2}}, {-50.0f, {0, 3, 0}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.followSpeed);
        SetUp();
        auto player = GameObject::Create("Player");
        player->SetTag("Player");
        player->transform()->SetPosition({10, 2, -2});
        auto camera = Camera({0, 3, 0}, 0.0f, [&](CameraFollow& c) { c.followSpeed = row.followSpeed; });
        EXPECT_EQ(camera->target, player->transform()) << "the player is the default target";
        // The offset is the camera's own starting height of 3, not its height of 1 above the
        // player.
        EXPECT_FLOAT_EQ(camera->yOffset(), 3.0f);
        driver.RunFrames(2); // one physics step
        const Vector3 at = camera->transform()->position();
        EXPECT_NEAR(at.x, row.afterOneStep.x, 1e-4f);
        EXPECT_NEAR(at.y, row.afterOneStep.y, 1e-4f) << "kept at its height over the target";
        EXPECT_NEAR(at.z, row.afterOneStep.z, 1e-4f);
    }
}

TEST_F(CameraFollowTest, WithoutATargetEachPhysicsStepLogsItAndTheCameraStays) {
    // A tagged player is present on purpose: with the default switched off, the camera must not
    // pick it up.
    auto player = GameObject::Create("Player");
    player->SetTag("Player");
    auto camera = Camera({1, 3, 0}, 0.0f, [](CameraFollow& c) { c.followPlayerDefault = false; });
    driver.RunFrames(2);
    EXPECT_FALSE(camera->target);
    EXPECT_TRUE(log.Contains("ameraFollow:  NO TARGET FOUND"));
    EXPECT_EQ(camera->transform()->position(), Vector3(1, 3, 0));
}

TEST_F(CameraFollowTest, ALockingCameraHoldsThePointerWhileEnabledAndTakesItBackOnAPrimaryRelease) {
    auto camera = Camera({0, 3, 0}, 0.0f, [](CameraFollow& c) {
        c.followPlayerDefault = false;
        c.cursorLocked = true;
    });
    EXPECT_TRUE(Input::pointerLocked());
    EXPECT_FALSE(Input::pointerVisible());
    camera->SetEnabled(false);
    EXPECT_FALSE(Input::pointerLocked());
    EXPECT_TRUE(Input::pointerVisible());
    camera->SetEnabled(true);
    EXPECT_TRUE(Input::pointerLocked());

    Input::SetPointerLocked(false); // let go elsewhere (a menu)
    Input::SetPointerVisible(true);
    Play("0.05 pointerdown primary\n0.10 pointerup primary\n");
    // The script presses at 0.05 s and releases at 0.10 s. This run stops between the two and the
    // next one at 0.12 s, after the release.
    driver.RunSeconds(0.06);
    EXPECT_FALSE(Input::pointerLocked()) << "pressing does not lock";
    driver.RunSeconds(0.06);
    EXPECT_TRUE(Input::pointerLocked());
    EXPECT_FALSE(Input::pointerVisible());
}

TEST_F(CameraFollowTest, ANonLockingCameraLeavesThePointerFree) {
    // Locked beforehand, so that the check shows the camera letting the pointer go and not merely
    // leaving it alone.
    Input::SetPointerLocked(true);
    Camera({0, 3, 0}, 0.0f, [](CameraFollow& c) { c.followPlayerDefault = false; });
    EXPECT_FALSE(Input::pointerLocked());
    EXPECT_TRUE(Input::pointerVisible());
    Play("0.05 pointerdown primary\n0.10 pointerup primary\n");
    driver.RunSeconds(0.2);
    EXPECT_FALSE(Input::pointerLocked());
}

} // namespace
