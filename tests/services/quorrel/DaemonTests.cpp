/*
 * Checks how kit callbacks travel from any thread to the game and how a long eight-finger touch
 * opens the advertisement debugger. EventAgent's triggers put most events into Daemon's queue, and
 * the dispatcher takes one out per frame and raises it for the subscribers; the media source
 * report skips the queue. The gesture tests feed touches to Daemon directly or through scripted
 * input and count the debugAds calls that reach a recording kit. Queue, events, debug setting and
 * invoker are shared by the process, so each test has to put back what it changes.
 */
#include "services/quorrel/Daemon.h"

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "services/AdDebugSetting.h"
#include "services/quorrel/EventAgent.h"
#include "services/quorrel/Invoker.h"
#include "services/quorrel/QuorrelProxy.h"
#include "tests/services/RecordingInvokerKt.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using game::Daemon;
using game::EventAgent;

class DaemonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is static, so callbacks left by an earlier test would take the first frames of
        // this one.
        Daemon::ClearQueue();
        Daemon::Init();
    }
    void TearDown() override { Daemon::ClearQueue(); }
    engine::HeadlessDriver driver;
};

TEST_F(DaemonTest, CallbacksFromAnotherThreadComeOutOnePerFrameInArrivalOrder) {
    std::vector<std::string> seen;
    // The handler holds a reference to a local, so it must be removed before the test returns; a
    // later event would otherwise write to a dead object.
    const auto token =
        EventAgent::onBannerLoaded.Add([&seen](const std::string&, const std::string& placement, int32_t,
                                               int32_t) { seen.push_back(placement); });
    std::thread kit([] {
        for (int i = 0; i < 10; ++i) {
            EventAgent::TriggerBannerLoaded("net", std::to_string(i), 320, 50);
        }
    });
    // Joining first means all ten callbacks are queued before a frame runs, and `seen` can be read
    // without a race.
    kit.join();
    EXPECT_TRUE(seen.empty()); // nothing runs on the kit's thread
    for (size_t frame = 1; frame <= 10; ++frame) {
        driver.RunFrames(1);
        ASSERT_EQ(seen.size(), frame);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EventAgent::onBannerLoaded.Remove(token);
}

TEST_F(DaemonTest, ACallbackQueuedBeforeTheDispatcherRunsIsKeptAndDelivered) {
    Daemon::ClearQueue();
    std::string userId;
    const auto token = EventAgent::onUserIdAvailable.Add([&userId](const std::string& id) { userId = id; });
    std::thread([] { EventAgent::TriggerUserIdAvailable("u-1"); }).join();
    EXPECT_EQ(Daemon::QueuedCount(), 1u);
    Daemon::Init(); // a second call changes nothing
    driver.RunFrames(1);
    EXPECT_EQ(userId, "u-1");
    EventAgent::onUserIdAvailable.Remove(token);
}

TEST_F(DaemonTest, ACallbackArrivingBeforeAnyDispatcherExistsWaitsForTheOneCreatedLater) {
    // Also undoes the Init from SetUp, which is why Instance is empty on the next line.
    engine::Runtime::Reset(); // no dispatcher in this run yet, as at the start of the process
    ASSERT_FALSE(Daemon::Instance());
    std::string userId;
    const auto token = EventAgent::onUserIdAvailable.Add([&userId](const std::string& id) { userId = id; });
    std::thread([] { EventAgent::TriggerUserIdAvailable("u-early"); }).join();
    driver.RunFrames(2);
    EXPECT_EQ(Daemon::QueuedCount(), 1u) << "kept, not dropped, while nobody dispatches";
    EXPECT_TRUE(userId.empty());
    Daemon::Init();
    driver.RunFrames(1);
    EXPECT_EQ(userId, "u-early");
    EventAgent::onUserIdAvailable.Remove(token);
}

TEST_F(DaemonTest, AnEventWithoutSubscribersIsDroppedWhenItsTurnComes) {
    // Even with nobody listening the event takes a place in the queue and uses up one frame.
    EventAgent::TriggerRewardedAdClicked("net", "p");
    driver.RunFrames(1);
    EXPECT_EQ(Daemon::QueuedCount(), 0u);
}

TEST_F(DaemonTest, TheNetworkReportReachesASubscriberThatComesAfterIt) {
    // Clears a report made earlier in the process, so that only the one raised below can reach the
    // subscriber.
    EventAgent::onNetworkInitialized.Reset();
    EventAgent::TriggerNetworkInitialized();
    driver.RunFrames(1);
    int calls = 0;
    const auto token = EventAgent::onNetworkInitialized.Add([&calls] { ++calls; });
    // No frame runs between Add and this check: a subscriber that comes late is called from within
    // Add.
    EXPECT_EQ(calls, 1);
    EventAgent::onNetworkInitialized.Remove(token);
    EventAgent::onNetworkInitialized.Reset();
}

TEST_F(DaemonTest, TheMediaSourceReportIsRaisedAtOnceOnTheCallingThread) {
    // A default id belongs to no thread, so the comparison below also fails if the handler is
    // never called.
    std::thread::id raisedOn;
    const auto token = EventAgent::onMediaSourceTracked.Add(
        [&raisedOn](const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string&,
                    const std::string&) { raisedOn = std::this_thread::get_id(); });
    std::thread::id kitThread;
    std::thread kit([&kitThread] {
        kitThread = std::this_thread::get_id();
        EventAgent::TriggerMediaSourceTracked("organic", "", "", "", "", "", "");
    });
    kit.join();
    EXPECT_EQ(raisedOn, kitThread);
    EXPECT_EQ(Daemon::QueuedCount(), 0u);
    EventAgent::onMediaSourceTracked.Remove(token);
}

// Frame time adds up while exactly eight fingers are down; any other number sets it back to zero.
// The debugger opens once the sum is above 5 s, not at 5 s, and counting then starts again. With
// 0.25 s frames, 20 frames give 5.0 and open nothing, while the 21st gives 5.25 and opens it.
// Nineteen frames, one with seven fingers and 20 more reach only 4.75 and then 5.0.
TEST_F(DaemonTest, EightFingersHeldPastFiveSecondsOpenTheDebuggerOnlyWithTheDebugSetting) {
    auto kit = std::make_shared<testing_support::RecordingInvokerKt>();
    game::QuorrelProxy::SetInvoker(std::make_shared<game::Invoker>(kit));
    struct Step {
        int touches;
        int frames;
    };
    struct Row {
        const char* name;
        bool debugOn;
        std::vector<Step> steps;
        size_t debuggerOpens;
    };
    // 0.25 s frames: 20 frames are exactly 5 s.
    const Row rows[] = {
        {"exactly five seconds", true, {{8, 20}}, 0},
        {"one frame longer", true, {{8, 21}}, 1},
        {"count restarts after opening", true, {{8, 21}, {8, 20}}, 1},
        {"seven fingers reset", true, {{8, 19}, {7, 1}, {8, 20}}, 0},
        {"a ninth finger resets", true, {{8, 19}, {9, 1}, {8, 20}}, 0},
        {"setting off", false, {{8, 100}}, 0},
    };
    engine::Ref<Daemon> daemon = Daemon::Instance();
    for (const Row& row : rows) {
        kit->calls.clear();
        game::AdDebugSetting::SetEnabled(row.debugOn);
        // A frame without fingers clears the count of the row before. The first row ends at 5.0 s,
        // so the next one would otherwise open the debugger on its first frame.
        daemon->UpdateDebugGesture(0, 0.25f);
        for (const Step& step : row.steps) {
            for (int i = 0; i < step.frames; ++i) {
                daemon->UpdateDebugGesture(step.touches, 0.25f);
            }
        }
        EXPECT_EQ(kit->CallsOf("debugAds").size(), row.debuggerOpens) << row.name;
    }
    game::AdDebugSetting::SetEnabled(false);
    game::QuorrelProxy::SetInvoker(nullptr);
}

// Run alone (ctest starts every case in a process of its own), so nothing set it before.
TEST_F(DaemonTest, UntilSomeoneTurnsTheDebugSettingOnTheGestureOpensNothing) {
    auto kit = std::make_shared<testing_support::RecordingInvokerKt>();
    game::QuorrelProxy::SetInvoker(std::make_shared<game::Invoker>(kit));
    EXPECT_FALSE(game::AdDebugSetting::IsEnabled());
    // Forty frames make 10 s, well past the 5 s that would open the debugger with the setting on.
    for (int i = 0; i < 40; ++i) {
        Daemon::Instance()->UpdateDebugGesture(8, 0.25f);
    }
    EXPECT_TRUE(kit->CallsOf("debugAds").empty());
    game::QuorrelProxy::SetInvoker(nullptr);
}

// The dispatcher reads the engine's touches itself: fingers scripted as on a device.
TEST_F(DaemonTest, TheGestureIsReadFromTheEngineTouchesOfEachFrame) {
    auto kit = std::make_shared<testing_support::RecordingInvokerKt>();
    game::QuorrelProxy::SetInvoker(std::make_shared<game::Invoker>(kit));
    game::AdDebugSetting::SetEnabled(true);
    // `fingers` go down at 0.5 s and lift at `liftAt`.
    auto script = [](int fingers, double liftAt) {
        std::string text;
        for (int finger = 0; finger < fingers; ++finger) {
            text += "0.5 down " + std::to_string(finger) + " 100 100\n";
        }
        for (int finger = 0; finger < fingers; ++finger) {
            text += std::to_string(liftAt) + " up " + std::to_string(finger) + " 100 100\n";
        }
        return engine::ScriptedInput::Parse(text, "gesture");
    };
    struct Row {
        const char* name;
        int fingers;
        double liftAt;
        size_t debuggerOpens;
    };
    const Row rows[] = {
        {"eight fingers for 6 s", 8, 6.5, 1},
        {"eight fingers lifted after 4 s", 8, 4.5, 0},
        {"seven fingers for 6 s", 7, 6.5, 0},
    };
    for (const Row& row : rows) {
        kit->calls.clear();
        engine::Input::SetSource(script(row.fingers, row.liftAt));
        // Runs past the latest lift at 6.5 s, so the count has gone back to zero before it is
        // checked.
        driver.RunSeconds(8.0);
        EXPECT_EQ(kit->CallsOf("debugAds").size(), row.debuggerOpens) << row.name;
        EXPECT_EQ(Daemon::touchDuration(), 0.0f) << row.name << ": no fingers, no count";
    }
    engine::Input::Reset();
    game::AdDebugSetting::SetEnabled(false);
    game::QuorrelProxy::SetInvoker(nullptr);
}

} // namespace
