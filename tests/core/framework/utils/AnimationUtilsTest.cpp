/*
 * Checks the routines that play and stop an animation clip on real time, with a completion
 * callback at the clip's own end. Each case puts a one-second clip on a new object, starts the
 * routine on that animation component, steps the headless driver and then looks at the clip, the
 * routine's handle and the number of callbacks. A clip that loops, is stopped from elsewhere or
 * does not exist must never call back.
 */
#include "core/framework/utils/AnimationUtils.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace game {
namespace {

// Every case runs with the game paused: the clips must advance on real time alone.
class AnimationUtilsTest : public ::testing::Test {
protected:
    AnimationUtilsTest() {
        engine::Runtime::Reset();
        // Set after the reset, so that the pause is the state in which every test starts.
        engine::Time::SetTimeScale(0.0f);
    }
    ~AnimationUtilsTest() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    engine::Ref<engine::Animation> Panel(const char* name, engine::WrapMode wrap) {
        engine::Ref<engine::Animation> ani =
            engine::GameObject::Create(name)->AddComponent<engine::Animation>();
        // The clip lasts 1 s, so the seconds in the tables can be read as turns of the clip: 1.25
        // s of a loop is one turn plus 0.25 s.
        ani->AddClip({"Spin", 1.0f, wrap, {}});
        return ani;
    }
    engine::HeadlessDriver driver;
};

TEST_F(AnimationUtilsTest, AClipRunsOnRealTimeWhileTheGameIsPaused) {
    struct Row {
        const char* name;
        engine::WrapMode wrap;
        double after;        // real seconds
        bool playing;        // still playing then
        float time;          // the clip's time then (seconds)
        bool routineRunning; // the routine still going
        int32_t completions; // calls of the completion callback so far
    };
    const Row rows[] = {
        {"a looping clip half way", engine::WrapMode::Loop, 0.5, true, 0.5f, true, 0},
        {"a looping clip starts over at its length", engine::WrapMode::Loop, 1.25, true, 0.25f, true, 0},
        {"a looping clip never completes", engine::WrapMode::Loop, 3.0, true, 0.0f, true, 0},
        {"a clip played once half way", engine::WrapMode::Once, 0.5, true, 0.5f, true, 0},
        {"a clip played once stops at its length and calls back", engine::WrapMode::Once, 1.25, false, 0.0f,
         false, 1},
    };
    for (const Row& row : rows) {
        engine::Ref<engine::Animation> ani = Panel(row.name, row.wrap);
        auto count = std::make_shared<int32_t>(0); // earlier rows' routines outlive their row
        const engine::Coroutine cor =
            ani->StartCoroutine(AnimationUtils::PlayAnimation(ani, "Spin", [count] { ++*count; }));
        driver.RunSeconds(row.after);
        const int32_t completions = *count;
        EXPECT_EQ(ani->IsPlaying("Spin"), row.playing) << row.name;
        // The clip's time is compared only where it is clear of the wrap point. After 3.0 s a loop
        // sits right on it, and a small rounding difference could show a time near 1 instead of 0.
        // The tolerance of 0.03 s is just under two frames.
        if (row.playing && row.time > 0.0f) {
            EXPECT_NEAR((*ani)["Spin"]->time, row.time, 0.03f) << row.name;
        }
        EXPECT_EQ(cor.isRunning(), row.routineRunning) << row.name;
        EXPECT_EQ(completions, row.completions) << row.name;
    }
}

// The clip's own end calls back once, a frame after the routine's last pass, whether the routine
// stopped the clip or the animation's own pass did (a running game advances the clip too).
TEST_F(AnimationUtilsTest, TheClipsOwnEndCallsBackOnce) {
    for (const float timeScale : {0.0f, 1.0f}) {
        engine::Time::SetTimeScale(timeScale);
        engine::Ref<engine::Animation> ani = Panel("Opener", engine::WrapMode::Once);
        // A local captured by reference is enough here, because the routine ends before the
        // variable goes out of scope.
        int32_t completions = 0;
        const engine::Coroutine cor = ani->StartCoroutine(
            AnimationUtils::PlayAnimation(ani, "Spin", [&completions] { ++completions; }));
        // Waits for the stop itself instead of a fixed number of frames, since at time scale 1 the
        // animation's own pass also moves the clip and the end may come on another frame.
        while (ani->IsPlaying("Spin")) {
            driver.RunFrames(1);
        }
        EXPECT_EQ(completions, 0) << timeScale;
        driver.RunFrames(3);
        EXPECT_EQ(completions, 1) << timeScale;
        EXPECT_FALSE(cor.isRunning()) << timeScale;
        // Another full clip length gives a repeated callback time to show up.
        driver.RunSeconds(1.0);
        EXPECT_EQ(completions, 1) << timeScale;
    }
}

TEST_F(AnimationUtilsTest, TheRoutineEndsWithoutACallbackWhenTheClipIsStoppedElsewhereOrUnknown) {
    struct Row {
        const char* name;
        engine::WrapMode wrap;
        bool byStopAnimation; // stopped through the helper rather than directly
    };
    const Row rows[] = {
        {"a looping clip stopped directly", engine::WrapMode::Loop, false},
        {"a clip played once stopped directly", engine::WrapMode::Once, false},
        {"a looping clip stopped through the helper", engine::WrapMode::Loop, true},
    };
    for (const Row& row : rows) {
        engine::Ref<engine::Animation> ani = Panel(row.name, row.wrap);
        int32_t completions = 0;
        const engine::Coroutine cor = ani->StartCoroutine(
            AnimationUtils::PlayAnimation(ani, "Spin", [&completions] { ++completions; }));
        // Two frames are about 0.03 s, so even the clip played once is still far from its own end
        // when it is stopped.
        driver.RunFrames(2);
        if (row.byStopAnimation) {
            // StopAnimation is a routine too: it has to be started on a component, and it is given
            // a frame to do its work.
            ani->StartCoroutine(AnimationUtils::StopAnimation(ani, "Spin"));
            driver.RunFrames(1);
        } else {
            ani->Stop("Spin");
        }
        // The playing routine notices the stop on a later pass, so it needs this frame to end.
        driver.RunFrames(1);
        EXPECT_FALSE(ani->IsPlaying("Spin")) << row.name;
        EXPECT_FALSE(cor.isRunning()) << row.name;
        driver.RunSeconds(2.0);
        EXPECT_EQ(completions, 0) << row.name;
    }
    engine::Ref<engine::Animation> ani = Panel("Unknown", engine::WrapMode::Loop);
    int32_t completions = 0;
    const engine::Coroutine unknown =
        ani->StartCoroutine(AnimationUtils::PlayAnimation(ani, "Missing", [&completions] { ++completions; }));
    // Checked before any frame is run: with an unknown clip the routine must already be over when
    // StartCoroutine returns.
    EXPECT_FALSE(unknown.isRunning());
    driver.RunFrames(2);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace game
