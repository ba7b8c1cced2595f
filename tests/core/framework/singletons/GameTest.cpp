/*
 * Checks the delayed, conditional and next-frame callbacks that Game hosts, and a real-time wait,
 * by stepping a headless engine frame by frame. Most tests schedule a lambda that adds to the
 * fixture's counter, run a set number of frames and compare the count, so every delay is judged in
 * frames. Time scale and runtime are static state shared by the tests, so the fixture resets the
 * runtime before each test and restores the scale after it.
 */
#include "core/framework/singletons/Game.h"
#include "core/framework/singletons/WaitForSecondsRealtime.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class GameCalls : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // The headless driver's step is 1/60 s: 60 frames are one second.
    void RunFrames(int64_t frames) { driver.RunFrames(frames); }

    engine::HeadlessDriver driver;
    int calls = 0;
};

TEST_F(GameCalls, ADelayedCallWaitsForGameTimeAndStandsStillWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0.0f);
    Game::DelayedCall([this] { ++calls; }, 2.0f);
    RunFrames(180);
    EXPECT_EQ(calls, 0) << "three real seconds at time scale 0";

    engine::Time::SetTimeScale(1.0f);
    // 110 frames are about 1.83 s of game time, short of the 2 s delay; 15 more make about 2.08 s.
    // The margin on both sides keeps the test from depending on the exact frame.
    RunFrames(110);
    EXPECT_EQ(calls, 0) << "under two seconds of game time";
    RunFrames(15);
    EXPECT_EQ(calls, 1);
    RunFrames(120);
    EXPECT_EQ(calls, 1) << "called once";
}

TEST_F(GameCalls, ACancelledCallIsNeverMadeAndCancellingNothingOrAnEndedCallIsHarmless) {
    const engine::Coroutine cancelled = Game::DelayedCall([this] { ++calls; }, 0.5f);
    RunFrames(10);
    Game::CancelCall(cancelled);
    RunFrames(60);
    EXPECT_EQ(calls, 0);

    // Adding 10 rather than 1 makes a total of 10 prove two things: this call ran once, and the
    // cancelled one still has not run.
    const engine::Coroutine ended = Game::DelayedCall([this] { calls += 10; }, 0.1f);
    RunFrames(30);
    ASSERT_EQ(calls, 10);
    EXPECT_NO_THROW(Game::CancelCall(ended));
    EXPECT_NO_THROW(Game::CancelCall(engine::Coroutine()));
    EXPECT_NO_THROW(Game::CancelCall(cancelled));
}

TEST_F(GameCalls, WaitCallUntilTestsOncePerFrameAndCallsBackOnce) {
    bool ready = false;
    Game::WaitCallUntil([&ready] { return ready; }, [this] { ++calls; });
    RunFrames(5);
    EXPECT_EQ(calls, 0);
    ready = true;
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(5);
    EXPECT_EQ(calls, 1);

    // Already true: the first test is made as the call is asked for.
    Game::WaitCallUntil([] { return true; }, [this] { ++calls; });
    // No frame is run before this check, so the callback must have been made inside WaitCallUntil
    // itself.
    EXPECT_EQ(calls, 2);
}

TEST_F(GameCalls, WaitCallUntilRunsWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    int frames = 0;
    // The test made at the call brings frames to 1 and the three frames bring it to 2, 3 and 4.
    // Only 4 passes, so the callback comes in the third frame.
    Game::WaitCallUntil([&frames] { return ++frames > 3; }, [this] { ++calls; });
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameCalls, ANextFrameCallbackRunsInTheNextFrameAndMayBeNull) {
    Game::WaitNextFrameCallback([this] { ++calls; });
    Game::WaitNextFrameCallback(nullptr);
    EXPECT_EQ(calls, 0);
    // Capture starts before the frame in which the null callback falls due, so an empty log shows
    // that it is skipped silently, unlike a null delayed call.
    engine::LogCapture log;
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameCalls, ANullDelayedCallbackFailsWhenItsWaitIsOver) {
    engine::LogCapture log;
    Game::DelayedCall(nullptr, 0.1f);
    // The delay of 0.1 s is 6 frames: after 3 nothing may be logged yet, after 13 the failure must
    // be there.
    RunFrames(3);
    EXPECT_FALSE(log.Contains("the callback is null"));
    RunFrames(10);
    EXPECT_TRUE(log.Contains("Game.DelayedCall: the callback is null"));
}

TEST_F(GameCalls, HostedCallsGoOnAcrossSceneLoads) {
    engine::SceneManager::RegisterScene("GameTest.Next", [] {});
    Game::DelayedCall([this] { ++calls; }, 0.5f);
    engine::SceneManager::LoadScene("GameTest.Next");
    RunFrames(40);
    EXPECT_EQ(calls, 1);
    engine::SceneManager::UnregisterScene("GameTest.Next");
}

// Awaits a game-owned real-time wait twice, resetting it in between.
engine::Routine WaitTwice(WaitForSecondsRealtime* wait, int* finished) {
    // Both pointers are borrowed, so the wait and the counter must outlive the routine.
    co_await *wait;
    ++*finished;
    wait->ResetDelayTime();
    co_await *wait;
    ++*finished;
}

TEST_F(GameCalls, ARealTimeWaitEndsOneRealSecondAfterCreationOrResetAlsoWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    // Moves the real-time clock off its start, so that the delayTime check can tell an end point
    // on that clock from the bare length of the wait.
    RunFrames(30);
    WaitForSecondsRealtime wait(1.0f);
    EXPECT_FLOAT_EQ(wait.waitTime, 1.0f);
    EXPECT_FLOAT_EQ(wait.delayTime, engine::Time::realtimeSinceStartup() + 1.0f);
    EXPECT_TRUE(wait.keepWaiting());

    int finished = 0;
    Game::Instance()->StartCoroutine(WaitTwice(&wait, &finished));
    RunFrames(59);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(wait.keepWaiting());
    RunFrames(2);
    EXPECT_EQ(finished, 1) << "one real second after creation, at time scale 0";
    RunFrames(58);
    EXPECT_EQ(finished, 1);
    RunFrames(3);
    EXPECT_EQ(finished, 2) << "one real second after the reset";
    EXPECT_FALSE(wait.keepWaiting());
}

} // namespace
} // namespace game
