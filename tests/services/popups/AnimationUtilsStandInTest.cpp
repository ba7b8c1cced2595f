/*
 * Checks that the animation routine moves a clip on by real time while the time scale is 0, and
 * that it ends together with the clip. Each test adds a one-second clip to a new object, starts
 * the routine as a coroutine on the Animation itself and lets the headless driver run frames. The
 * fixture holds the game paused throughout, so any movement seen comes from real time.
 */
#include "services/popups/AnimationUtilsStandIn.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class AnimationUtilsStandInTest : public ::testing::Test {
protected:
    AnimationUtilsStandInTest() {
        engine::Runtime::Reset();
        // Set after the reset, so each test starts paused whatever the reset does to the time.
        engine::Time::SetTimeScale(0.0f);
    }
    ~AnimationUtilsStandInTest() override {
        // The time scale is shared by the process; left at 0 it would stop game time for tests
        // that follow.
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    engine::HeadlessDriver driver;
};

TEST_F(AnimationUtilsStandInTest, AClipRunsOnRealTimeWhileTheGameIsPaused) {
    struct Row {
        const char* name;
        engine::WrapMode wrap;
        double after;        // real seconds
        bool playing;        // still playing then
        float time;          // the clip's time then (seconds)
        bool routineRunning; // the routine still going
    };
    const Row rows[] = {
        {"a looping clip half way", engine::WrapMode::Loop, 0.5, true, 0.5f, true},
        {"a looping clip starts over at its length", engine::WrapMode::Loop, 1.25, true, 0.25f, true},
        {"a clip played once half way", engine::WrapMode::Once, 0.5, true, 0.5f, true},
        {"a clip played once stops at its length", engine::WrapMode::Once, 1.25, false, 0.0f, false},
    };
    for (const Row& row : rows) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(row.name);
        engine::Ref<engine::Animation> ani = object->AddComponent<engine::Animation>();
        // At a length of 1 s, 1.25 s of running leaves a looping clip at 0.25 and ends one that
        // plays once.
        ani->AddClip({"Spin", 1.0f, row.wrap, {}});
        const engine::Coroutine cor = ani->StartCoroutine(AnimationUtilsStandIn::PlayAnimation(ani, "Spin"));
        driver.RunSeconds(row.after);
        EXPECT_EQ(ani->IsPlaying("Spin"), row.playing) << row.name;
        // A stopped clip's time is not compared, so the 0.0 in the last row is only a filler.
        if (row.playing) {
            EXPECT_NEAR((*ani)["Spin"]->time, row.time, 0.03f) << row.name;
        }
        EXPECT_EQ(cor.isRunning(), row.routineRunning) << row.name;
    }
}

TEST_F(AnimationUtilsStandInTest, TheRoutineEndsWhenTheClipIsStoppedOrUnknown) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Spinner");
    engine::Ref<engine::Animation> ani = object->AddComponent<engine::Animation>();
    ani->AddClip({"Spin", 1.0f, engine::WrapMode::Loop, {}});
    const engine::Coroutine stopped = ani->StartCoroutine(AnimationUtilsStandIn::PlayAnimation(ani, "Spin"));
    const engine::Coroutine unknown =
        ani->StartCoroutine(AnimationUtilsStandIn::PlayAnimation(ani, "Missing"));
    // Checked before any frame runs: for an unknown clip the routine ends within StartCoroutine.
    EXPECT_FALSE(unknown.isRunning());
    driver.RunFrames(2);
    ani->Stop("Spin");
    // The routine gets one frame to notice that its clip has stopped.
    driver.RunFrames(1);
    EXPECT_FALSE(stopped.isRunning());
}

} // namespace
} // namespace game
