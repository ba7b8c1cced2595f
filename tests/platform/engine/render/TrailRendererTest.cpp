/*
 * Checks how a trail gathers and drops its points while a headless driver runs the frames. A test
 * moves the trail's object, runs a frame and compares the recorded points, because a move leaves a
 * point only when a frame runs after it. Setup resets the runtime and gives the trail a lifetime
 * of half a second, and teardown puts the static time scale back to one, since a test may stop
 * scaled time.
 */
#include "platform/engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/RenderSystem.h"

using namespace engine;

namespace {

class TrailRendererTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    Ref<TrailRenderer> trail;

    void SetUp() override {
        Runtime::Reset();
        trail = GameObject::Create("bullet")->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        Runtime::Reset();
    }

    // Puts the object at x on the X axis, then runs a frame.
    void MoveAndRender(float x) {
        trail->transform()->SetPosition({x, 0.0f, 0.0f});
        driver.RunFrames(1);
    }

    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const Vector3& p : trail->GetPositions()) {
            xs.push_back(p.x);
        }
        return xs;
    }
};

} // namespace

TEST_F(TrailRendererTest, PointsFollowTheObjectOncePastTheMinimumDistance) {
    // The step to 1.05 is only 0.05 past the last point and records nothing, while 2.0 lies a
    // whole unit past it.
    for (float x : {0.0f, 1.0f, 1.05f, 2.0f}) {
        MoveAndRender(x);
    }
    EXPECT_EQ(Xs(), (std::vector<float>{0.0f, 1.0f, 2.0f}));
    // Slow moves add up from the last point.
    for (float x : {2.06f, 2.12f}) {
        MoveAndRender(x);
    }
    EXPECT_EQ(Xs(), (std::vector<float>{0.0f, 1.0f, 2.0f, 2.12f}));
    const RenderItem& item = RenderSystem::lastFrame().renderers.front();
    EXPECT_EQ(item.kind, RenderItemKind::Trail);
    EXPECT_EQ(item.points.size(), 4u);
}

TEST_F(TrailRendererTest, PointsFadeAfterTheirTimeUnlessScaledTimeStands) {
    MoveAndRender(0.0f);
    MoveAndRender(1.0f);
    Time::SetTimeScale(0.0f);
    // A whole second is twice the trail's lifetime, so the points survive only because age is
    // counted in scaled time.
    driver.RunSeconds(1.0);
    EXPECT_EQ(trail->positionCount(), 2);
    Time::SetTimeScale(1.0f);
    driver.RunSeconds(0.5);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, ClearStartsAgainWhereTheObjectIsAndStoppedEmissionAddsNothing) {
    MoveAndRender(0.0f);
    MoveAndRender(1.0f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    driver.RunFrames(1); // standing still: the first point is still recorded
    EXPECT_EQ(Xs(), (std::vector<float>{1.0f}));

    trail->emitting = false;
    MoveAndRender(3.0f);
    EXPECT_EQ(Xs(), (std::vector<float>{1.0f}));
    trail->emitting = true;
    driver.RunFrames(1); // the move made while not emitting is picked up
    EXPECT_EQ(Xs(), (std::vector<float>{1.0f, 3.0f}));
}

TEST_F(TrailRendererTest, ATrailOnAChildFollowsItsMovingParent) {
    auto rocket = GameObject::Create("rocket");
    trail->transform()->SetParent(rocket->transform(), false);
    trail->transform()->SetLocalPosition({0.0f, 0.0f, -1.0f}); // the exhaust, behind the body
    // The child's local offset stays at -1 while only the parent moves, so parent positions 0, 2
    // and 4 must give world points -1, 1 and 3.
    for (float z : {0.0f, 2.0f, 4.0f}) {
        rocket->transform()->SetPosition({0.0f, 0.0f, z});
        driver.RunFrames(1);
    }
    EXPECT_EQ(trail->GetPositions(),
              (std::vector<Vector3>{{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 3.0f}}));
}
