/*
 * Runs the arm sway frame by frame and checks that input moves the arms, that they settle back,
 * that a pause freezes them and that the rest pose follows the carrier. Run feeds chosen input
 * straight into Sway after each engine frame, while plain driver frames leave the component to its
 * own update. Both act on the same component, so springs, rest pose and ShakeSpeed carry over from
 * one call to the next within a test. The last test samples the noise function by itself.
 */
#include "weapons/arms/FPSArmSwaying.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "weapons/arms/DampedSpring.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Checked apart from the size comparisons because std::max can drop a NaN passed as its second
// argument, which would hide a broken angle.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Signed distance of an Euler angle from 0, in degrees.
float Off(float degrees) {
    // DeltaAngle goes the shorter way round, so a reading of 359 counts as 1 and a slight backward
    // tilt is not taken for a full turn.
    return std::fabs(engine::Mathf::DeltaAngle(0.0f, degrees));
}
float Off(const Vector3& angles) {
    return std::max({Off(angles.x), Off(angles.y), Off(angles.z)});
}

class FPSArmSwayingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        auto carrier = engine::GameObject::Create("Carrier");
        // Must come before SetActive, which takes the carrier's current position as the rest pose.
        carrier->transform()->SetLocalPosition(rest);
        sway = carrier->AddComponent<FPSArmSwaying>();
        sway->SetActive(true);
    }
    void TearDown() override {
        // The time scale is static and the pause test sets it to 0; left that way, it could freeze
        // the tests that follow.
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    // `frames` frames of sway with the given input, each after the engine's frame.
    void Run(int frames, Vector2 look, Vector3 velocity, bool grounded = true) {
        int left = frames;
        driver.RunUntil(
            [&] {
                // The stop condition does the work: it sways once per frame and counts down,
                // turning true on the last one. The frame limit equals the count, so the run is
                // bounded either way.
                sway->Sway(look, velocity, grounded);
                return --left <= 0;
            },
            frames);
    }
    Vector3 Position() const { return sway->transform()->localPosition(); }
    Vector3 Angles() const { return sway->transform()->localEulerAngles(); }

    const Vector3 rest{0.0f, -0.1f, 0.2f};
    engine::Ref<FPSArmSwaying> sway;
    engine::HeadlessDriver driver;
};

TEST_F(FPSArmSwayingTest, EachPushMovesTheArmsAndTheySettleBackToRest) {
    struct Row {
        std::string name;
        Vector2 look;
        Vector3 velocity;
        bool grounded;
    };
    const Row rows[] = {
        {"look drag", {12.0f, -8.0f}, {}, true},
        {"strafing walk", {}, {4.0f, 0.0f, 3.0f}, true},
        {"fall", {}, {0.0f, -20.0f, 0.0f}, false},
        {"everything past the clamps", {1e6f, -1e6f}, {1e6f, -1e6f, 1e6f}, false},
    };
    for (const Row& row : rows) {
        // Without noise the arms can come to a true standstill, which the tight limits after
        // settling need.
        sway->ShakeSpeed = 0.0f;
        // Takes the present pose as rest again, so a row that had not settled would shift the rest
        // of the rows after it.
        sway->SetActive(true);
        Run(30, row.look, row.velocity, row.grounded);
        // Some input may mainly shift the arms and some mainly turn them, so the larger of the two
        // counts as movement.
        const float moved = std::max((Position() - rest).magnitude(), Off(Angles()));
        EXPECT_GT(moved, 1e-3f) << row.name;
        EXPECT_TRUE(Finite(Position()) && Finite(Angles())) << row.name;
        Run(900, {}, {}, true);
        EXPECT_LT((Position() - rest).magnitude(), 1e-4f) << row.name;
        EXPECT_LT(Off(Angles()), 1e-3f) << row.name;
    }
}

TEST_F(FPSArmSwayingTest, APausedGameLeavesTheArmsStillAndFinite) {
    // Leaves the arms in mid-motion, so that staying put during the pause differs from merely
    // being at rest.
    Run(10, {10.0f, 5.0f}, {3.0f, -5.0f, 2.0f}, false);
    const Vector3 position = Position();
    const Vector3 angles = Angles();
    engine::Time::SetTimeScale(0.0f);
    // Time stands still while input keeps coming. Dividing by a zero frame time would give NaN or
    // infinity here.
    Run(60, {25.0f, -25.0f}, {3.0f, -5.0f, 2.0f}, false);
    EXPECT_TRUE(Finite(Position()) && Finite(Angles()));
    EXPECT_EQ(Position(), position);
    EXPECT_EQ(Angles(), angles);
    // Drag made during the pause is not stored up, so it can't jerk the arms on resuming.
    EXPECT_EQ(sway->m_LookInput, Vector2{});
}

TEST_F(FPSArmSwayingTest, AZeroShakeSpeedSwitchesTheNoiseOff) {
    sway->ShakeSpeed = 0.0f;
    sway->SetActive(true);
    Run(120, {}, {}, true);
    EXPECT_EQ(Position(), rest);
    EXPECT_LT(Off(Angles()), 1e-6f);

    sway->ShakeSpeed = 0.05f;
    Run(120, {}, {}, true);
    float largest = 0.0f;
    // Samples the tilt once every 60 frames, as a single reading could fall where the noise
    // crosses zero.
    for (int second = 0; second < 60; ++second) {
        Run(60, {}, {}, true);
        largest = std::max(largest, Off(Angles()));
    }
    EXPECT_GT(largest, 0.05f) << "the noise tilts the arms";
    EXPECT_LE(largest, 2.0f * 1.05f) << "within its amplitude in degrees";
}

TEST_F(FPSArmSwayingTest, SwitchingTakesTheCarriersPoseAsRestAndOffStopsTheSway) {
    const Vector3 moved{0.3f, 0.0f, 0.0f};
    sway->transform()->SetLocalPosition(moved);
    sway->SetActive(false);
    EXPECT_EQ(sway->PositionOffset, moved);
    // Run would call Sway itself, so plain frames are used to show whether the component's own
    // update moves the arms.
    driver.RunFrames(120); // the noise would tilt the arms if the sway ran
    EXPECT_EQ(Position(), moved);
    EXPECT_LT(Off(Angles()), 1e-6f);

    sway->SetActive(true);
    driver.RunFrames(120);
    EXPECT_GT(Off(Angles()), 1e-4f);
    EXPECT_LT((Position() - moved).magnitude(), 1e-3f) << "the new rest";
}

TEST(SmoothNoiseTest, StaysWithinOneAndMovesSmoothly) {
    Vector3 last = SmoothNoise(0.0f);
    float largest = 0.0f;
    for (int i = 1; i <= 20000; ++i) {
        // Covers inputs from about -7 to 13, so negative values and the crossing of zero are
        // included.
        const Vector3 now = SmoothNoise(static_cast<float>(i) * 0.001f - 7.0f);
        for (float axis : {now.x, now.y, now.z}) {
            ASSERT_LE(std::fabs(axis), 1.0f);
            largest = std::max(largest, std::fabs(axis));
        }
        // The first comparison is skipped because last still holds the value at 0, far from the
        // first sample at -6.999. After that, samples lie 0.001 apart.
        if (i > 1) {
            EXPECT_LT((now - last).magnitude(), 0.01f) << "at step " << i;
        }
        last = now;
    }
    EXPECT_GT(largest, 0.3f) << "it wanders";
}

} // namespace
} // namespace game
