/*
 * Runs small routines on a host component and checks in which frame their waits end, how they nest
 * and what ends them. The routines report through flags, counters and logs that the test owns, and
 * the test drives headless frames until a flag turns true or a set number of frames has run.
 * Expected values are mostly frame counts since the last runtime reset, with a routine's first
 * part running in frame 0 when it is started before any frame.
 */
#include "platform/engine/routine/Routine.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/routine/AsyncOperation.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/core/Recorder.h"

#include <memory>
#include <stdexcept>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// It adds nothing to Behaviour, as the tests need only a component that can own routines.
struct Host : Behaviour {};

// Counts its live instances, to show that a stopped routine's locals are destroyed.
struct Guard {
    // The count is reached through `this` because the parameter of the same name has been moved
    // from and is null by then. Sharing it lets the test read the number after the guard is gone.
    explicit Guard(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
    ~Guard() { --*count; }
    std::shared_ptr<int> count;
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Host");
        host = object->AddComponent<Host>();
    }
    // The frame (Time::frameCount) at which `done` became true, or -1.
    int32_t FrameWhen(const bool& done, int64_t maxFrames = 400) {
        // The driver lives for this call only, but the frame count lives in Time, so a second call
        // in the same test goes on counting. The cap covers the frames of this call, which is why
        // a test can expect frame 420 after running 300 frames beforehand.
        HeadlessDriver driver;
        driver.RunUntil([&] { return done; }, maxFrames);
        return done ? Time::frameCount() : -1;
    }
    Ref<GameObject> object;
    Ref<Host> host;
};

// The callback runs inside the body ahead of the first wait, so a test can see how far the body
// got. `seconds` matters only to kinds 1 and 2, and any kind other than 0, 1 or 2 waits for the
// end of the frame. The flag is a raw pointer and must outlive the routine.
Routine SetAfter(std::function<void()> before, bool* done, int kind, float seconds) {
    before();
    switch (kind) {
    case 0:
        co_await NextFrame();
        break;
    case 1:
        co_await WaitForSeconds(seconds);
        break;
    case 2:
        co_await WaitForSecondsRealtime(seconds);
        break;
    default:
        co_await WaitForEndOfFrame();
        break;
    }
    *done = true;
}

TEST_F(RoutineTest, TheBodyRunsAtOnceUpToItsFirstWait) {
    bool before = false;
    bool done = false;
    Coroutine handle = host->StartCoroutine(SetAfter([&] { before = true; }, &done, 0, 0));
    EXPECT_TRUE(before);
    EXPECT_FALSE(done);
    EXPECT_TRUE(handle.isRunning());
    // The routine started before any frame had run, so its wait for the next frame ends in frame
    // 1.
    EXPECT_EQ(FrameWhen(done), 1);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, TimedWaitsEndInTheFirstFrameWhoseElapsedTimeReachesTheirLength) {
    struct Row {
        const char* name;
        int kind;
        float seconds;
        float timeScale;
        int32_t frame; // at 1/60 s per frame, started before frame 1
    };
    // A wait of 0.51 s is 30.6 frames long, so frame 31 is the first to reach it. At half speed a
    // frame adds 1/120 s of scaled time, so one second takes 120 frames. With the scale at zero a
    // scaled wait would never end, while the real-time one still ends in frame 60.
    const Row rows[] = {
        {"next frame", 0, 0, 1, 1},
        {"one second", 1, 1.0f, 1, 60},
        {"a zero wait still takes a frame", 1, 0.0f, 1, 1},
        {"a length between frames rounds up", 1, 0.51f, 1, 31},
        {"scaled time at half speed", 1, 1.0f, 0.5f, 120},
        {"real time ignores a paused game", 2, 1.0f, 0.0f, 60},
    };
    for (const Row& row : rows) {
        // The expected frames count from zero, so each row needs a fresh count. The row also makes
        // its own host after the reset instead of using the one from the fixture.
        Runtime::Reset();
        auto h = GameObject::Create("H")->AddComponent<Host>();
        Time::SetTimeScale(row.timeScale);
        bool done = false;
        h->StartCoroutine(SetAfter([] {}, &done, row.kind, row.seconds));
        EXPECT_EQ(FrameWhen(done), row.frame) << row.name;
    }
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhileTheTimeScaleIsZero) {
    bool done = false;
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(SetAfter([] {}, &done, 1, 2.0f));
    // 300 frames are five seconds, more than twice the wait, so only the stopped time can keep it
    // from ending.
    HeadlessDriver().RunFrames(300);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1.0f);
    // None of the frozen frames count towards the wait: its two seconds start at frame 300 and
    // take 120 more.
    EXPECT_EQ(FrameWhen(done), 300 + 120);
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterOnGUIOfTheSameFrame) {
    auto recorder = object->AddComponent<Recorder>();
    bool done = false;
    recorder->actions["Update"] = [&](Recorder& self) {
        // The routine starts in the middle of frame 3 and must still end in that frame. A wait
        // that slipped to the next frame would give 4.
        if (Time::frameCount() == 3) {
            self.StartCoroutine(SetAfter([] {}, &done, 3, 0));
        }
    };
    // This runs in frames 1 to 3. In frame 3 the routine is already waiting, so the check shows
    // that it resumes only after OnGUI.
    recorder->actions["OnGUI"] = [&](Recorder&) { EXPECT_FALSE(done) << "not before OnGUI"; };
    EXPECT_EQ(FrameWhen(done), 3);
}

Routine WaitFor(std::function<bool()> until, bool whileForm, bool* done) {
    if (whileForm) {
        co_await WaitWhile(std::move(until));
    } else {
        co_await WaitUntil(std::move(until));
    }
    *done = true;
}

TEST_F(RoutineTest, ConditionWaitsAreTestedWhenAwaitedThenOncePerFrame) {
    bool done = false;
    host->StartCoroutine(WaitFor([] { return true; }, false, &done));
    EXPECT_TRUE(done) << "an already true condition does not wait";

    done = false;
    // The frame count is still 0 here, so the first test fails and the routine really waits. The
    // while form below goes on from frame 5 and ends when its condition turns false, in frame 9.
    host->StartCoroutine(WaitFor([] { return Time::frameCount() >= 5; }, false, &done));
    EXPECT_EQ(FrameWhen(done), 5);

    done = false;
    host->StartCoroutine(WaitFor([] { return Time::frameCount() < 9; }, true, &done));
    EXPECT_EQ(FrameWhen(done), 9);
}

// The game's real-time wait is built on the custom instruction in the same way.
class Countdown : public CustomYieldInstruction {
public:
    explicit Countdown(int checks) : left(checks) {}
    // The old value is compared before it is counted down: with 1 left the answer is true and 0
    // remains, and the next answer is false. A countdown of n therefore says "keep waiting" n
    // times, and it is below zero once a wait has ended, so it needs Reset before it is used
    // again.
    bool keepWaiting() override { return left-- > 0; }
    void Reset(int checks) { left = checks; }

private:
    int left;
};

// The instruction is passed by pointer so that the same object can be reset and awaited a second
// time. It must outlive the routine, as must the vector.
Routine WaitTwice(Countdown* countdown, std::vector<int32_t>* ends) {
    co_await *countdown;
    ends->push_back(Time::frameCount());
    countdown->Reset(2);
    co_await *countdown;
    ends->push_back(Time::frameCount());
}

TEST_F(RoutineTest, ACustomInstructionKeepsTheRoutineWaitingWhileKeepWaitingIsTrueAndCanBeReused) {
    Countdown countdown(3); // asked when awaited (3 left), then in frames 1, 2, 3
    std::vector<int32_t> ends;
    host->StartCoroutine(WaitTwice(&countdown, &ends));
    HeadlessDriver().RunFrames(10);
    EXPECT_THAT(ends, ElementsAre(3, 5)); // reset to 2: asked when awaited and in frame 4, done in 5
}

Routine Child(std::vector<std::string>* log, int frames) {
    log->push_back("child start " + std::to_string(Time::frameCount()));
    // With zero frames the loop is never entered, so the child ends without having waited at all.
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    log->push_back("child end " + std::to_string(Time::frameCount()));
}

Routine Parent(std::vector<std::string>* log) {
    co_await Child(log, 2);
    log->push_back("parent after child " + std::to_string(Time::frameCount()));
    co_await Child(log, 0);
    log->push_back("parent after instant child " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitingANestedRoutineGoesOnInTheFrameItEnds) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(&log));
    HeadlessDriver().RunFrames(4);
    // The first child starts in frame 0 and its two waits end in frame 2. The parent goes on in
    // that same frame, and the second child never waits, so the rest of the log also carries a 2.
    EXPECT_THAT(log, ElementsAre("child start 0", "child end 2", "parent after child 2", "child start 2",
                                 "child end 2", "parent after instant child 2"));
}

TEST_F(RoutineTest, AParentStoppedWhileItsNestedRoutineRunsIsNotResumedWhenTheChildEnds) {
    std::vector<std::string> log;
    Coroutine parent = host->StartCoroutine(Parent(&log));
    // After one frame the child has one of its two waits left, so the parent is stopped while it
    // is still waiting for the child.
    HeadlessDriver().RunFrames(1);
    host->StopCoroutine(parent);
    parent = Coroutine(); // the last hold on the stopped parent's state
    HeadlessDriver().RunFrames(4);
    // the child runs on alone and its end resumes nothing
    EXPECT_THAT(log, ElementsAre("child start 0", "child end 2"));
}

Routine AwaitHandle(Coroutine other, bool* done) {
    co_await other;
    *done = true;
}

TEST_F(RoutineTest, AwaitingAStartedRoutineEndsWhenItFinishesOrIsStopped) {
    bool first = false;
    bool second = false;
    // Ten seconds are 600 frames, beyond the cap in FrameWhen, so the second routine can go on
    // only because this one is stopped.
    Coroutine slow = host->StartCoroutine(SetAfter([] {}, &first, 1, 10.0f));
    host->StartCoroutine(AwaitHandle(slow, &second));
    HeadlessDriver().RunFrames(3);
    host->StopCoroutine(slow);
    // The stop falls between frames 3 and 4, and the routine that awaits the handle goes on in the
    // next frame.
    EXPECT_EQ(FrameWhen(second), 4);
    // Being stopped is not the same as finishing: the line that sets this flag never runs.
    EXPECT_FALSE(first);
}

// Taken by value, so the routine shares ownership of the operation while it waits for it.
Routine AwaitOperation(std::shared_ptr<AsyncOperation> operation, bool* done) {
    co_await operation;
    *done = true;
}

TEST_F(RoutineTest, AwaitingAnAsyncOperationEndsWhenItIsDone) {
    auto operation = std::make_shared<AsyncOperation>();
    bool done = false;
    host->StartCoroutine(AwaitOperation(operation, &done));
    HeadlessDriver().RunFrames(5);
    EXPECT_FALSE(done);
    // Completing falls between frames 5 and 6. The routine goes on in frame 6 and not inside this
    // call.
    operation->Complete();
    EXPECT_EQ(FrameWhen(done), 6);
}

// The guard lives among the routine's locals, and the loop has no end of its own, so the guard is
// destroyed only when the routine is ended from outside.
Routine Forever(std::shared_ptr<int> guards, int* steps) {
    Guard guard(std::move(guards));
    while (true) {
        ++*steps;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, ARoutineDiesWithItsHost) {
    struct Row {
        const char* name;
        std::function<void(Ref<GameObject>, Ref<Host>)> end;
    };
    const Row rows[] = {
        {"StopCoroutine", [](Ref<GameObject>, Ref<Host> h) { h->StopAllCoroutines(); }},
        {"host disabled", [](Ref<GameObject>, Ref<Host> h) { h->SetEnabled(false); }},
        {"object deactivated", [](Ref<GameObject> o, Ref<Host>) { o->SetActive(false); }},
        {"object destroyed", [](Ref<GameObject> o, Ref<Host>) { Object::DestroyImmediate(o); }},
        {"host component destroyed", [](Ref<GameObject>, Ref<Host> h) { Object::DestroyImmediate(h); }},
    };
    for (const Row& row : rows) {
        Runtime::Reset();
        auto o = GameObject::Create("H");
        auto h = o->AddComponent<Host>();
        auto guards = std::make_shared<int>(0);
        int steps = 0;
        Coroutine handle = h->StartCoroutine(Forever(guards, &steps));
        HeadlessDriver driver;
        driver.RunFrames(2);
        row.end(o, h);
        EXPECT_FALSE(handle.isRunning()) << row.name;
        EXPECT_EQ(*guards, 0) << row.name << ": the routine's locals are destroyed";
        driver.RunFrames(2);
        // One step when started and one in each of the first two frames make 3. The two frames run
        // after the end must add none.
        EXPECT_EQ(steps, 3) << row.name;
    }
}

// Logs its name when its locals die.
struct NamedGuard {
    // The log is a raw pointer that the destructor writes to, so it must outlive the routines that
    // hold a guard, including those ended by a stop.
    NamedGuard(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    ~NamedGuard() { log->push_back(name); }
    std::string name;
    std::vector<std::string>* log;
};

Routine WaitsFrames(std::string name, int frames, std::vector<std::string>* log) {
    NamedGuard guard(std::move(name), log);
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
}

// Whichever of a host's routines ended first (its newest, oldest or one between), the others stay
// its own: stopping them all ends each once, oldest first.
TEST_F(RoutineTest, StoppingAllEndsTheHostsRemainingRoutinesOldestFirst) {
    // Routine 0 is the oldest and routine 3 the newest, so the four rounds take the early one out
    // of the front, the middle and the back of the host's routines.
    for (int shortLived = 0; shortLived < 4; ++shortLived) {
        Runtime::Reset();
        auto h = GameObject::Create("H")->AddComponent<Host>();
        std::vector<std::string> log;
        std::vector<Coroutine> handles;
        for (int i = 0; i < 4; ++i) {
            handles.push_back(
                h->StartCoroutine(WaitsFrames("r" + std::to_string(i), i == shortLived ? 1 : 100, &log)));
        }
        // Two frames are enough for the routine with a single wait to end, while the others still
        // have most of their 100 waits left.
        HeadlessDriver().RunFrames(2);
        ASSERT_EQ(log, std::vector<std::string>{"r" + std::to_string(shortLived)});
        h->StopAllCoroutines();
        // If r1 ends first, the expected log is r1, r0, r2, r3. A routine that ended twice would
        // log its name twice, and a lost one would be absent.
        std::vector<std::string> expected = {"r" + std::to_string(shortLived)};
        for (int i = 0; i < 4; ++i) {
            if (i != shortLived) {
                expected.push_back("r" + std::to_string(i));
            }
        }
        EXPECT_EQ(log, expected) << "the routine ending first: r" << shortLived;
        for (const Coroutine& handle : handles) {
            EXPECT_FALSE(handle.isRunning());
        }
        Coroutine again = h->StartCoroutine(WaitsFrames("again", 100, &log));
        EXPECT_TRUE(again.isRunning()) << "the host takes new routines after its list emptied";
        h->StopAllCoroutines(); // its guard logs into this round's log
        EXPECT_EQ(log.back(), "again");
    }
}

Routine StopsItself(Host* self, Coroutine* own, std::vector<std::string>* log) {
    // This wait lets StartCoroutine return, so that the caller has stored the handle in `own`
    // before it is read. Without it the stop would be given a handle that is still empty.
    co_await NextFrame();
    // Stopping the routine that is running does not cut it off here. It goes on to its next wait
    // and ends there, so the line after that wait is never reached.
    self->StopCoroutine(*own);
    log->push_back("after stop, before the next wait");
    co_await NextFrame();
    log->push_back("never");
}

TEST_F(RoutineTest, StoppingIsSafeForEmptyFinishedAndTheRunningRoutine) {
    host->StopCoroutine(Coroutine()); // empty
    bool done = false;
    Coroutine finished = host->StartCoroutine(SetAfter([] {}, &done, 0, 0));
    HeadlessDriver().RunFrames(1);
    // The handle outlives its routine, so stopping it after the end, even twice, must do nothing.
    host->StopCoroutine(finished);
    host->StopCoroutine(finished);

    std::vector<std::string> log;
    Coroutine own;
    own = host->StartCoroutine(StopsItself(host.get(), &own, &log));
    HeadlessDriver().RunFrames(3);
    EXPECT_THAT(log, ElementsAre("after stop, before the next wait"));
    EXPECT_FALSE(own.isRunning());
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveOrDisabledHost) {
    host->SetEnabled(false);
    LogCapture log;
    bool done = false;
    Coroutine handle = host->StartCoroutine(SetAfter([] {}, &done, 0, 0));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.Contains("A routine cannot start on 'Host' (Host)"));
    // The refused start gave back an empty handle, and a caller may pass that on to StopCoroutine
    // without testing it.
    host->StopCoroutine(handle);
}

Routine Throws(int* steps) {
    ++*steps;
    // The wait puts the throw into a later frame, so the exception comes up while frames are run
    // and not inside StartCoroutine.
    co_await NextFrame();
    throw std::runtime_error("bad row");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutineAndIsLogged) {
    int throwing = 0;
    int other = 0;
    LogCapture log;
    Coroutine bad = host->StartCoroutine(Throws(&throwing));
    host->StartCoroutine(Forever(std::make_shared<int>(0), &other));
    bool conditionDone = false;
    // A condition is tested as soon as it is awaited, so this one throws while the routine is
    // being started. The return type has to be written out, because a lambda that only throws
    // would return void and would not fit the parameter.
    host->StartCoroutine(
        WaitFor([]() -> bool { throw std::logic_error("bad condition"); }, false, &conditionDone));
    // This condition answers false until frame 2 and then throws from the test made once per
    // frame. The log tells the cases apart: here it names the routine's wait, and for the first
    // routine the routine itself.
    Coroutine laterBad = host->StartCoroutine(
        WaitFor([]() -> bool { return Time::frameCount() >= 2 ? throw std::logic_error("late") : false; },
                false, &conditionDone));
    HeadlessDriver().RunFrames(4);
    EXPECT_FALSE(bad.isRunning());
    EXPECT_FALSE(laterBad.isRunning());
    // One step at the start and one in each of four frames make 5, so the failures beside it cost
    // this routine no frame.
    EXPECT_EQ(other, 5);
    EXPECT_TRUE(host->isActiveAndEnabled());
    EXPECT_TRUE(log.Contains("A routine of 'Host' (Host) threw: bad row"));
    EXPECT_TRUE(log.Contains("threw: bad condition"));
    EXPECT_TRUE(log.Contains("A routine's wait of 'Host' (Host) threw: late"));
}

} // namespace
} // namespace engine::test
