/*
 * Checks how the engine clock turns driver steps into scaled time, real time and fixed steps, and
 * how the headless driver counts the frames it runs. Time moves here only when a HeadlessDriver
 * runs frames, so the expected values follow from the step and the frame count, not from the speed
 * of the machine.
 */
#include "platform/engine/core/Time.h"

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/core/Recorder.h"

namespace engine::test {
namespace {

class TimeTest : public EngineTest {};

struct FixedCounter : Behaviour {
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

TEST_F(TimeTest, DeltaTimeIsTheRealStepClampedToAThirdOfASecondTimesTheTimeScale) {
    struct Row {
        const char* name;
        double step;
        float timeScale;
        float deltaTime;
        int fixedSteps; // with fixedDeltaTime 0.02
    };
    const Row rows[] = {
        {"a phone frame", 1.0 / 60.0, 1.0f, 1.0f / 60.0f, 0},
        {"slow motion", 0.1, 0.5f, 0.05f, 2},
        {"a long hitch is clamped", 2.0, 1.0f, 1.0f / 3.0f, 16},
        {"clamped, then scaled", 2.0, 0.5f, 1.0f / 6.0f, 8},
        {"paused", 0.1, 0.0f, 0.0f, 0},
    };
    for (const Row& row : rows) {
        // Without a reset for each row, the time scale of the row before would still hold and
        // frameCount would not be 2 after two frames.
        Runtime::Reset();
        auto counter = GameObject::Create("C")->AddComponent<FixedCounter>();
        HeadlessDriver(row.step).RunFrames(1); // Start only: fixed steps begin to count below
        counter->fixedSteps = 0;
        Time::SetTimeScale(row.timeScale);
        float timeBefore = Time::time();
        float realBefore = Time::realtimeSinceStartup();
        HeadlessDriver(row.step).RunFrames(1);
        EXPECT_NEAR(Time::deltaTime(), row.deltaTime, 1e-6f) << row.name;
        // The unscaled step is neither clamped nor scaled: a 2 s hitch reads 2 here while
        // deltaTime reads 1/3.
        EXPECT_NEAR(Time::unscaledDeltaTime(), row.step, 1e-6) << row.name;
        EXPECT_NEAR(Time::time() - timeBefore, row.deltaTime, 1e-5f) << row.name;
        EXPECT_NEAR(Time::realtimeSinceStartup() - realBefore, row.step, 1e-5) << row.name;
        EXPECT_EQ(Time::frameCount(), 2) << row.name;
        // A clamped hitch gives 0.3333 / 0.02 = 16.67, so 16 whole steps; time left over from the
        // warm-up frame may complete a 17th.
        EXPECT_GE(counter->fixedSteps, row.fixedSteps) << row.name;
        EXPECT_LE(counter->fixedSteps, row.fixedSteps + 1) << row.name; // the accumulator's carry
    }
}

TEST_F(TimeTest, FixedStepsAddUpToScaledTime) {
    auto counter = GameObject::Create("C")->AddComponent<FixedCounter>();
    HeadlessDriver().RunSeconds(2.0);
    EXPECT_EQ(counter->fixedSteps, 100); // 2 s / 0.02 s
    EXPECT_EQ(Time::frameCount(), 120);
}

TEST_F(TimeTest, ABadTimeScaleIsReportedAndIgnored) {
    Time::SetTimeScale(0.5f);
    LogCapture log;
    // A scale of 0 is a valid pause, but a negative one is refused. The 0.5 set earlier shows that
    // the old value stays rather than a default coming back.
    Time::SetTimeScale(-1.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_TRUE(log.Contains("Time.timeScale: -1"));
    EXPECT_TRUE(log.Contains("Time.fixedDeltaTime: 0"));
}

TEST_F(TimeTest, TheHeadlessDriverRunsFramesSecondsOrUntilDoneAndStopsOnQuit) {
    HeadlessDriver driver;
    EXPECT_EQ(driver.RunSeconds(1.0), 60);
    EXPECT_EQ(driver.RunFrames(5), 5);
    // 60 + 5 frames have run, so frame 70 is five frames away.
    EXPECT_EQ(driver.RunUntil([] { return Time::frameCount() == 70; }, 1000), 5);
    EXPECT_EQ(driver.RunUntil([] { return false; }, 3), 3);

    auto quitter = GameObject::Create("Q")->AddComponent<Recorder>();
    quitter->actions["Update"] = [](Recorder&) {
        if (Time::frameCount() == 80) {
            Application::Quit();
        }
    };
    // The frame that asks to quit is finished and counted. The driver then reports the request
    // itself, and the application's own flag is down again.
    EXPECT_EQ(driver.RunFrames(100), 7); // frames 74 to 80
    EXPECT_TRUE(driver.quitRequested());
    EXPECT_FALSE(Application::isQuitRequested());
}

} // namespace
} // namespace engine::test
