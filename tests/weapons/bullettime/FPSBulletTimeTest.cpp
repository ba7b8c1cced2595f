/*
 * Runs a slow-motion kill shot through its steps: Fire, Fly, Near, Hit, Reset and back to None.
 * Each test builds a shot, launches it and advances the driver while it watches the step, the
 * global time scale, the damage dealt and the release callback. The time scale is shared by the
 * whole runtime, so the shot has to put it back to 1 when it ends. Frame counts matter throughout,
 * because the launch and the reset are measured in steps and not in scaled seconds.
 */
#include "weapons/bullettime/FPSBulletTime.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Time.h"
#include "tests/weapons/firearm/FirearmFixture.h"

namespace game::firearm_test {
namespace {

// A kill shot at (0, 1, 0) flying along +z on the default 0.02 s fixed step, driven frame by frame.
class FPSBulletTimeTest : public FirearmFixture {
protected:
    // Builds a shot that is ready but not launched, so a test can still change its tags, time-out
    // or callback before calling Launch. The callback counts into the fixture, which lets a test
    // tell one release from two.
    engine::Ref<FPSBulletTime> Shot(bool destroyOnCast = true) {
        auto object = engine::GameObject::Create("KillShot");
        object->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        engine::Ref<FPSBulletTime> shot = object->AddComponent<FPSBulletTime>();
        shot->minDamage = 40;
        shot->maxDamage = 60;
        shot->destroyOnCast = destroyOnCast;
        shot->onReleaseBullet = [this] { ++released; };
        shot->UpdateState();
        return shot;
    }

    // One row per step entered (and per time-scale change within a step), with the frame it began.
    struct Span {
        BulletTimeStep step;
        float timeScale;
        int32_t frame;
    };
    // Runs the given number of frames and notes each change as seen at the end of a frame. The
    // list is seeded with the state at the call, so after a Launch entry 0 is Fire at frame 0 and
    // entry 1 is the first real change. Two changes within one frame would show as a single row.
    std::vector<Span> Record(const engine::Ref<FPSBulletTime>& shot, int32_t frames) {
        std::vector<Span> spans{{shot->bulletTimeStep, engine::Time::timeScale(), 0}};
        for (int32_t frame = 1; frame <= frames; ++frame) {
            driver.RunFrames(1);
            // The time scale is compared as well as the step because Near changes speed halfway:
            // it gives two rows with the same step, one at 0.01 and one at 1.
            if (shot->bulletTimeStep != spans.back().step ||
                engine::Time::timeScale() != spans.back().timeScale) {
                spans.push_back({shot->bulletTimeStep, engine::Time::timeScale(), frame});
            }
        }
        return spans;
    }

    int32_t released = 0;
};

TEST_F(FPSBulletTimeTest, TheLaunchCrawlsAtItsTimeScaleForAHundredFixedSteps) {
    auto shot = Shot();
    shot->Launch({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(shot->bulletTimeStep, BulletTimeStep::Fire);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.005f);
    driver.RunFrames(1);
    EXPECT_NEAR(shot->transform()->position().z, 0.00015f, 1e-7f) << "0.03 x 0.005 a frame";
    driver.RunFrames(98);
    EXPECT_EQ(shot->bulletTimeStep, BulletTimeStep::Fire) << "99 frames in";
    driver.RunFrames(1);
    EXPECT_EQ(shot->bulletTimeStep, BulletTimeStep::Fly);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.7f);
}

// A 1 m box whose face stands 0.6 m ahead of where the flight begins: the approach starts 0.5
// out, crawls 0.0003 a frame and so lets normal speed back after 150 frames, before the hit.
TEST_F(FPSBulletTimeTest, TheWholeSequenceStepsOnFixedStepsAndEndsBackInThePoolOnce) {
    auto target = Target(1.1f);
    auto shot = Shot();
    shot->Launch({0.0f, 0.0f, 1.0f});
    const std::vector<Span> spans = Record(shot, 400);

    ASSERT_GE(spans.size(), 7u);
    EXPECT_EQ(spans[1].step, BulletTimeStep::Fly);
    EXPECT_EQ(spans[1].frame, 100) << "Fire lasts 100 frames";
    EXPECT_EQ(spans[2].step, BulletTimeStep::Near);
    EXPECT_FLOAT_EQ(spans[2].timeScale, 0.01f);
    EXPECT_EQ(spans[3].step, BulletTimeStep::Near);
    EXPECT_FLOAT_EQ(spans[3].timeScale, 1.0f);
    // At 0.0003 a frame, 150 frames cover 0.045 m of the 0.5 m approach, so the rest of the way to
    // the box is flown at normal speed.
    EXPECT_EQ(spans[3].frame - spans[2].frame, 150) << "normal speed 150 frames into the approach";
    EXPECT_EQ(spans[4].step, BulletTimeStep::Hit);
    EXPECT_EQ(spans[5].step, BulletTimeStep::Reset);
    EXPECT_EQ(spans[6].step, BulletTimeStep::None);
    EXPECT_EQ(spans[6].frame - spans[5].frame, 100) << "Reset lasts 100 frames";
    // The exact count comes after the single rows, so a surplus step fails here while the rows
    // above still tell which ones were right.
    EXPECT_EQ(spans.size(), 7u);

    EXPECT_FLOAT_EQ(Taken(target), 60.0f) << "the maximum, once";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(shot->onReleaseBullet) << "cleared after the call";
}

// Neither ends on a damaging hit: the approach finds the collider, the flight never releases.
TEST_F(FPSBulletTimeTest, ABulletThatIsNotReleasedByItsHitStillReturnsAfterItsTimeOut) {
    struct Row {
        const char* name;
        const char* tag;
        bool destroyOnCast;
    };
    const Row rows[] = {{"an ignored collider", "CompanionAI", true},
                        {"a bullet that passes through", "Enemy", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both rows run in one fixture, so the count from the first release must be cleared or the
        // second wait would end at once.
        released = 0;
        auto target = Target(1.1f, 1.0e6f, row.tag);
        auto shot = Shot(row.destroyOnCast);
        shot->ignoreTags = {"CompanionAI"};
        shot->Launch({0.0f, 0.0f, 1.0f});
        driver.RunUntil([&] { return shot->bulletTimeStep == BulletTimeStep::Hit; }, 1000);
        // The wait above also ends when its frame limit runs out, so the step is asserted before
        // anything is concluded from it.
        ASSERT_EQ(shot->bulletTimeStep, BulletTimeStep::Hit);
        EXPECT_TRUE(shot->IsActive());
        driver.RunUntil([&] { return released > 0; }, 2000);
        EXPECT_EQ(released, 1);
        EXPECT_EQ(shot->bulletTimeStep, BulletTimeStep::None);
        EXPECT_FALSE(shot->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        // The next row puts its own box in the same place; this one has to be out of the way or
        // the second bullet would meet both.
        target->gameObject()->SetActive(false);
    }
}

// The 1 m box spans z 0.6 to 1.6: a shot that is not released by its hit strikes it once and
// flies on through it.
TEST_F(FPSBulletTimeTest, AShotNotReleasedByItsHitDamagesEachColliderOnceAndFliesOn) {
    auto target = Target(1.1f, 1000.0f);
    auto shot = Shot(false);
    shot->Launch({0.0f, 0.0f, 1.0f});
    float farthest = 0.0f;
    driver.RunUntil(
        [&] {
            // The maximum is kept over the whole run, so the result does not depend on where the
            // shot stands once it has been released.
            farthest = std::max(farthest, shot->transform()->position().z);
            return released > 0;
        },
        2000);
    EXPECT_EQ(released, 1);
    EXPECT_FLOAT_EQ(Taken(target), 60.0f) << "once, not once a frame";
    EXPECT_GT(farthest, 1.6f) << "through the box";
}

TEST_F(FPSBulletTimeTest, TheTimeOutCountsOnlyInFlightNotDuringTheLaunch) {
    auto shot = Shot();
    shot->autoReleaseTime = 0.001f; // less than one launch frame of scaled time
    shot->Launch({0.0f, 0.0f, 1.0f});
    // At 60 frames a second and a time scale of 0.005, 99 frames add up to about 0.008 s of scaled
    // time. That is past the 0.001 s time-out, so a shot that counted during the launch would
    // already be gone.
    driver.RunFrames(99);
    EXPECT_EQ(shot->bulletTimeStep, BulletTimeStep::Fire);
    EXPECT_TRUE(shot->IsActive());
    // Frame 100 enters Fly and frame 101 is spent in flight at a time scale of 0.7, about 0.012 s,
    // which is enough to pass the time-out.
    driver.RunFrames(2);
    EXPECT_EQ(shot->bulletTimeStep, BulletTimeStep::Reset) << "released by its time-out in flight";
    EXPECT_FALSE(shot->IsActive());
}

// Each clip lasts 0.5 s of real time: at the launch's 0.005 time scale that is 30 frames, where
// scaled time would take 6000.
TEST_F(FPSBulletTimeTest, TheCameraClipsPlayOnRealTimeWhateverTheTimeScale) {
    auto target = Target(1.1f);
    auto shot = Shot();
    shot->bulletTimeAni = shot->gameObject()->AddComponent<engine::Animation>();
    // The shot asks for its clips by these names, so each has to be added before Launch for the
    // matching step to have something to play.
    for (const char* name : {"BulletTimeCameraFireAni", "BulletTimeCameraFlyAni", "BulletTimeCameraEndAni"}) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = 0.5f;
        shot->bulletTimeAni->AddClip(clip);
    }
    shot->Launch({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(shot->bulletTimeAni->IsPlaying("BulletTimeCameraFireAni"));
    // 29 frames are 0.483 s, just short of the clip's end; the two frames run after the check make
    // it 0.517 s, just past it.
    driver.RunFrames(29);
    EXPECT_TRUE(shot->bulletTimeAni->IsPlaying("BulletTimeCameraFireAni"));
    driver.RunFrames(2);
    EXPECT_FALSE(shot->bulletTimeAni->isPlaying()) << "done after half a second of real time";

    driver.RunUntil([&] { return shot->bulletTimeStep == BulletTimeStep::Fly; }, 200);
    EXPECT_TRUE(shot->bulletTimeAni->IsPlaying("BulletTimeCameraFlyAni"));
    driver.RunUntil([&] { return shot->bulletTimeStep == BulletTimeStep::Reset; }, 1000);
    EXPECT_TRUE(shot->bulletTimeAni->IsPlaying("BulletTimeCameraEndAni"));
    EXPECT_FALSE(shot->bulletTimeAni->IsPlaying("BulletTimeCameraFlyAni")) << "a new clip stops the last";
}

TEST_F(FPSBulletTimeTest, ADestroyedShotWhoseListenerHoldsItIsFreed) {
    auto shot = Shot();
    // The callback owns a reference to the shot that stores it, which is a cycle. Destroying the
    // shot has to drop the callback, or the count would never reach zero.
    shot->onReleaseBullet = [shot] { shot->bulletTimeDir = {}; };
    driver.RunFrames(1);
    // A weak pointer watches the object without keeping it alive.
    const std::weak_ptr<engine::Object> watch = shot.shared();
    engine::Object::DestroyImmediate(shot->gameObject());
    // The local reference is an owner too and must go before the check.
    shot.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace game::firearm_test
