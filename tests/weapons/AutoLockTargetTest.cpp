/*
 * Checks how auto-lock targets take, keep and release the single lock kept in BattleData::Player.
 * A test places targets around the camera, steps UpdateLock by hand in the order the targets were
 * made, then compares the shared lock data with the selfIsLocked flag of each target. The lock,
 * the turning and aiming flags and the button flag are static, so the fixture resets them both
 * before and after a test.
 */
#include "weapons/AutoLockTarget.h"

#include "data/input/FPSInputData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/battle/player/BattleStateReset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// The player's camera at the origin, 1.5 m up, looking along +z; targets are placed by distance
// and angle to the side, and tested on the 1/60 s step.
class AutoLockTargetTest : public ::testing::Test {
protected:
    static constexpr float FrameStep = 1.0f / 60.0f;
    Ref<Transform> camera;
    std::vector<Ref<AutoLockTarget>> targets;

    void SetUp() override {
        Runtime::Reset();
        player_test::ResetBattleState();
        FPSInputData::ButtonAutoLockDown = true;
        camera = GameObject::Create("Camera")->transform();
        camera->SetPosition({0, 1.5f, 0});
    }
    void TearDown() override {
        // One test runs SetUp and TearDown once per row. Without this clear, Test would go on
        // stepping the targets of earlier rows.
        targets.clear();
        Runtime::Reset();
        player_test::ResetBattleState();
        FPSInputData::ButtonAutoLockDown = false;
    }

    Ref<AutoLockTarget> Target(float distance, float sideDegrees) {
        auto object = GameObject::Create("Target");
        float a = sideDegrees * Mathf::Deg2Rad;
        // The angle is measured from +z towards +x: 10 m at 30 degrees gives x = 5 and z = 8.66.
        // The height equals the camera's, so the line between them is level.
        object->transform()->SetPosition({distance * std::sin(a), 1.5f, distance * std::cos(a)});
        auto target = object->AddComponent<AutoLockTarget>();
        target->checkPoint = object->transform();
        target->ResetData(camera);
        target->SetActive(true);
        targets.push_back(target);
        return target;
    }
    // Runs whole steps and drops any fraction: 0.25 s is 15 steps, and FrameStep itself is one.
    void Test(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            for (const Ref<AutoLockTarget>& target : targets) {
                target->UpdateLock(FrameStep);
            }
        }
    }
    const AutoLockData& Lock() const { return BattleData::Player.AutoLockData_; }
};

TEST_F(AutoLockTargetTest, ATargetLocksOnlyInRangeAndInsideHalfTheCone) {
    struct Row {
        const char* name;
        float distance, side;
        bool locks;
    };
    const std::vector<Row> rows = {
        {"ahead at 10 m", 10, 0, true},      {"20 degrees aside", 10, 20, true},
        {"30 degrees aside", 10, 30, false}, {"nearer than 3 m", 2, 0, false},
        {"beyond 100 m", 120, 0, false},
    };
    // The framework has already called SetUp once and will call TearDown once more at the end, so
    // both have to bear being repeated.
    for (const Row& row : rows) {
        SetUp();
        Ref<AutoLockTarget> target = Target(row.distance, row.side);
        Test(0.5f);
        EXPECT_EQ(Lock().AutoLockActive, row.locks) << row.name;
        EXPECT_EQ(target->selfIsLocked, row.locks) << row.name;
        if (row.locks) {
            // The camera looks along +z, so the yaw to the target equals the angle it was placed
            // at: 20 degrees aside gives 20.
            EXPECT_NEAR(Lock().AutoLockRotateAngles.y, row.side, 0.1f) << row.name;
        }
        TearDown();
    }
}

TEST_F(AutoLockTargetTest, TheLockWaitsForTheDelayAfterAHandTurn) {
    Target(10, 10);
    BattleData::Player.IsRotateing = true;
    // The hand turn lasts a full second, well past the 0.3 s delay, to show that time spent
    // turning does not count towards it.
    Test(1.0f);
    EXPECT_FALSE(Lock().AutoLockActive) << "turning by hand";
    BattleData::Player.IsRotateing = false;
    Test(0.25f);
    EXPECT_FALSE(Lock().AutoLockActive) << "not 0.3 s yet";
    // Six more steps make 21 since the turn ended, or 0.35 s, which is past the delay.
    Test(0.1f);
    EXPECT_TRUE(Lock().AutoLockActive);
    BattleData::Player.IsAimTarget = true;
    Test(FrameStep);
    EXPECT_FALSE(Lock().AutoLockActive) << "aiming at a target releases it";
}

TEST_F(AutoLockTargetTest, NothingLocksWithTheButtonOffOrAWallInTheWay) {
    FPSInputData::ButtonAutoLockDown = false;
    Target(10, 0);
    Test(1.0f);
    EXPECT_FALSE(Lock().AutoLockActive) << "button off";

    FPSInputData::ButtonAutoLockDown = true;
    // The target from above is still there, 10 m ahead. The wall crosses the sight line halfway,
    // and with the button now on it is the one thing preventing the lock.
    auto wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1.5f, 5});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.2f});
    Test(1.0f);
    EXPECT_FALSE(Lock().AutoLockActive) << "wall";
}

TEST_F(AutoLockTargetTest, TheFirstTargetTestedKeepsTheLockUntilItLeavesTheCone) {
    // Made first, so it is stepped first and takes the lock although the other target is four
    // times nearer.
    Ref<AutoLockTarget> far = Target(20, 5);
    Ref<AutoLockTarget> near = Target(5, -5);
    Test(0.5f);
    EXPECT_TRUE(far->selfIsLocked);
    EXPECT_FALSE(near->selfIsLocked) << "no ranking by distance";
    far->transform()->SetPosition({20, 1.5f, 0}); // 90 degrees aside
    Test(1.0f);
    EXPECT_FALSE(far->selfIsLocked);
    EXPECT_TRUE(near->selfIsLocked);
    // The shared lock is cleared inside ResetData itself; no UpdateLock runs before the check.
    near->ResetData(camera);
    EXPECT_FALSE(Lock().AutoLockActive) << "a reset holder lets go";
}

} // namespace
