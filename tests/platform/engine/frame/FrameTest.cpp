/*
 * Checks the frame loop: the order of its steps, the order of behaviours within a pass, and what
 * happens when callbacks throw or change the world while a pass is running. Recorders and hooks
 * write into the shared call list, frames are run through HeadlessDriver, and the list is then
 * compared with the expected sequence. A test usually calls TakeCalls first to drop setup calls,
 * and often runs a warm-up frame so that Start is out of the way.
 */
#include "platform/engine/frame/Frame.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/core/Recorder.h"

#include <stdexcept>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Keeps the ids of the hooks a test adds and removes them before the engine is reset, so that they
// cannot run in the frames of a later test.
class FrameTest : public EngineTest {
protected:
    void TearDown() override {
        for (int32_t id : hooks) {
            Frame::RemoveHook(id);
        }
        EngineTest::TearDown();
    }
    void Hook(FrameHook point, std::string name) {
        // The callback keeps its own copy of the name, because it runs after this function has
        // returned.
        hooks.push_back(Frame::AddHook(point, name, [name] { Calls().push_back("hook." + name); }));
    }
    // The objects whose `pass` callback is among `calls`, in order.
    static std::vector<std::string> CallsOf(const std::string& pass, const std::vector<std::string>& calls) {
        std::vector<std::string> objects;
        for (const std::string& call : calls) {
            // The dot is part of the match. Without it, asking for Update would also pick up
            // LateUpdate and FixedUpdate.
            if (call.ends_with("." + pass)) {
                // Cuts off the callback and the dot: "B.Update" has 8 characters, 8 - 6 - 1 = 1,
                // which leaves "B".
                objects.push_back(call.substr(0, call.size() - pass.size() - 1));
            }
        }
        return objects;
    }
    std::vector<int32_t> hooks;
};

// Alternates between the two resume points of a frame, one after Update and one at its end. The
// name is a by-value parameter so that it lives in the coroutine and stays valid across the waits.
Routine RecordEach(std::string name) {
    while (true) {
        co_await NextFrame();
        Calls().push_back(name + ".routine");
        co_await WaitForEndOfFrame();
        Calls().push_back(name + ".endOfFrame");
    }
}

TEST_F(FrameTest, AFrameRunsItsStepsInTheFixedOrder) {
    Hook(FrameHook::InputSample, "input");
    Hook(FrameHook::PhysicsStep, "physics");
    Hook(FrameHook::Animation, "animation");
    Hook(FrameHook::Render, "render");
    auto object = GameObject::Create("A");
    auto recorder = object->AddComponent<Recorder>();
    recorder->StartCoroutine(RecordEach("A"));
    // Destroy only marks the object. The end-of-frame resume still happens, and OnDisable and
    // OnDestroy come after it as the last calls of the frame.
    recorder->actions["OnGUI"] = [](Recorder& self) { Object::Destroy(self.gameObject()); };
    TakeCalls();

    // A step of 0.02 s equals the fixed step, so FixedUpdate and the physics hook each run exactly
    // once.
    HeadlessDriver(0.02).RunFrames(1);

    EXPECT_THAT(TakeCalls(), ElementsAre("hook.input", "A.Start", "A.FixedUpdate", "hook.physics", "A.Update",
                                         "A.routine", "hook.animation", "A.LateUpdate", "hook.render",
                                         "A.OnGUI", "A.endOfFrame", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(FrameTest, WithinOneExecutionOrderUpdatesRunInTheOrderBehavioursWereEnabled) {
    auto a = GameObject::Create("A")->AddComponent<Recorder>();
    auto b = GameObject::Create("B")->AddComponent<Recorder>();
    auto c = GameObject::Create("C")->AddComponent<Recorder>();
    a->SetEnabled(false);
    a->SetEnabled(true); // re-enabled: now last
    HeadlessDriver driver;
    // The first frame takes care of Start; the order is read from the second, where nothing but
    // the regular passes runs.
    driver.RunFrames(1);
    TakeCalls();
    driver.RunFrames(1);
    EXPECT_THAT(CallsOf("Update", TakeCalls()), ElementsAre("B", "C", "A"));
}

// A type that writes a per-frame input record, and one that must run after everything else.
struct InputWriter : Recorder {
    static constexpr int32_t executionOrder = -100;
};
struct LastRunner : Recorder {
    static constexpr int32_t executionOrder = 50;
};

TEST_F(FrameTest, AnEarlierExecutionOrderStartsAndRunsFirstInEveryPassWhateverTheEnableOrder) {
    auto controller = GameObject::Create("Controller")->AddComponent<Recorder>();
    auto weapons = GameObject::Create("Weapons")->AddComponent<Recorder>();
    GameObject::Create("Last")->AddComponent<LastRunner>();
    auto overlay = GameObject::Create("Overlay")->AddComponent<InputWriter>(); // enabled after its readers
    Object::Instantiate(overlay->gameObject()); // a copy keeps its type's order
    // Moves Controller behind Weapons among the behaviours of equal order, so the expected lists
    // show both rules at once: execution order first, then the time of enabling.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    HeadlessDriver driver(0.02); // one fixed step per frame
    TakeCalls();
    driver.RunFrames(1);
    // Start obeys the same order as the passes. The clone follows its original because both have
    // order -100 and the clone was enabled later.
    EXPECT_THAT(CallsOf("Start", TakeCalls()),
                ElementsAre("Overlay", "Overlay(Clone)", "Weapons", "Controller", "Last"));
    driver.RunFrames(1);
    const std::vector<std::string> calls = TakeCalls();
    for (const char* pass : {"FixedUpdate", "Update", "LateUpdate", "OnGUI"}) {
        EXPECT_THAT(CallsOf(pass, calls),
                    ElementsAre("Overlay", "Overlay(Clone)", "Weapons", "Controller", "Last"))
            << pass;
    }

    // Re-enabled inside a pass: it waits for the pass to end, then takes its place by order.
    weapons->actions["Update"] = [&](Recorder&) {
        overlay->SetEnabled(false);
        overlay->SetEnabled(true);
        // Clearing the table from inside its own action works because Recorder runs a copy of the
        // function; otherwise the lambda would destroy itself while running.
        weapons->actions.clear();
    };
    driver.RunFrames(1);
    // By LateUpdate of the same frame Overlay is back. It now stands behind its clone, which
    // stayed enabled, but still ahead of Weapons because of its order.
    EXPECT_THAT(CallsOf("LateUpdate", TakeCalls()),
                ElementsAre("Overlay(Clone)", "Overlay", "Weapons", "Controller", "Last"));
}

struct UpdateOnly : Behaviour {
    void Update() override {}
};
// Declares nothing itself, so it shows that an override inherited from a base other than Behaviour
// counts as well.
struct DerivedFromUpdateOnly : UpdateOnly {};
struct LateAndInterface : Behaviour {
    void LateUpdate() override {}
    void OnGUI() override {}
};
struct HidesUpdate : Behaviour {
    // A different signature, so this hides the base callback without overriding it. The pass still
    // calls the empty one in Behaviour, which costs a little time but does no harm.
    void Update(float) {}
};
struct PrivateFixedUpdate : Behaviour {
private:
    // Still a valid override although private: virtual dispatch ignores access, so the pass must
    // not be skipped for this type.
    void FixedUpdate() override {}
};

TEST_F(FrameTest, APassIsSkippedOnlyForTypesThatTakeItsCallbackFromBehaviour) {
    // One bit per pass, combined with |: late | gui is 4 + 8 = 12, and all four give 15. They have
    // to be constants, because | yields an int and the braces below accept that for a uint8_t only
    // when the value is known at compile time.
    constexpr uint8_t fixed = 1, update = 2, late = 4, gui = 8;
    struct Row {
        const char* type;
        uint8_t passes;
        uint8_t expected;
    };
    const Row rows[] = {
        {"overriding none", behaviour_type::PassesOf<Behaviour>(), 0},
        {"overriding Update", behaviour_type::PassesOf<UpdateOnly>(), update},
        {"inheriting an override", behaviour_type::PassesOf<DerivedFromUpdateOnly>(), update},
        {"overriding two", behaviour_type::PassesOf<LateAndInterface>(), late | gui},
        {"overriding all four", behaviour_type::PassesOf<Recorder>(), fixed | update | late | gui},
        // Neither can be told from an override from outside: both run, so no callback is lost.
        {"hiding Update with an overload", behaviour_type::PassesOf<HidesUpdate>(), update},
        {"overriding privately", behaviour_type::PassesOf<PrivateFixedUpdate>(), fixed},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.passes, row.expected) << row.type;
    }
}

// Three behaviours updated in order First, Second, Third; First's Update acts on the others.
TEST_F(FrameTest, DispatchSurvivesCallbacksThatChangeTheWorld) {
    struct Row {
        const char* name;
        std::function<void(Recorder& first, Recorder& second, Recorder& third)> act;
        // The order matters as much as the content: calls caused at once stand between
        // First.Update and the next Update, deferred ones after the last Update.
        std::vector<std::string> expected; // Updates and other calls of the frame in which First acts
    };
    const Row rows[] = {
        {"destroying itself at once",
         [](Recorder& first, Recorder&, Recorder&) { Object::DestroyImmediate(first.gameObject()); },
         {"First.Update", "First.OnDisable", "First.OnDestroy", "Second.Update", "Third.Update"}},
        {"destroying the next one at once",
         [](Recorder&, Recorder& second, Recorder&) { Object::DestroyImmediate(second.gameObject()); },
         {"First.Update", "Second.OnDisable", "Second.OnDestroy", "Third.Update"}},
        {"destroying its sender at the end of the frame",
         [](Recorder&, Recorder& second, Recorder&) { Object::Destroy(second.gameObject()); },
         {"First.Update", "Second.Update", "Third.Update", "Second.OnDisable", "Second.OnDestroy"}},
        {"disabling the next one",
         [](Recorder&, Recorder& second, Recorder&) { second.SetEnabled(false); },
         {"First.Update", "Second.OnDisable", "Third.Update"}},
        {"deactivating the next one's object",
         [](Recorder&, Recorder&, Recorder& third) { third.gameObject()->SetActive(false); },
         {"First.Update", "Third.OnDisable", "Second.Update"}},
        {"enabling a new behaviour: it starts next frame",
         [](Recorder&, Recorder&, Recorder&) { GameObject::Create("New")->AddComponent<Recorder>(); },
         {"First.Update", "New.Awake", "New.OnEnable", "Second.Update", "Third.Update"}},
        {"starting a routine: its body runs at once",
         [](Recorder& first, Recorder&, Recorder&) {
             // The lambda is called on the spot and its routine handed over. It captures nothing,
             // which matters because the closure is gone at the end of this statement while a
             // routine may live on.
             first.StartCoroutine([]() -> Routine {
                 Calls().push_back("routine.body");
                 co_return;
             }());
         },
         {"First.Update", "routine.body", "Second.Update", "Third.Update"}},
    };
    for (const Row& row : rows) {
        // Each row gets a new world, since the row before may have destroyed, disabled or added
        // objects.
        Runtime::Reset();
        auto first = GameObject::Create("First")->AddComponent<Recorder>();
        auto second = GameObject::Create("Second")->AddComponent<Recorder>();
        auto third = GameObject::Create("Third")->AddComponent<Recorder>();
        HeadlessDriver driver;
        // Uses up the Start calls, so the frame under test contains only updates and what First
        // causes.
        driver.RunFrames(1);
        // The action must run once only: further frames follow, and a second destroy or create
        // would blur what is being tested.
        bool acted = false;
        first->actions["Update"] = [&](Recorder& self) {
            if (!acted) {
                acted = true;
                row.act(self, *second, *third);
            }
        };
        TakeCalls();
        driver.RunFrames(1);
        std::vector<std::string> calls;
        for (const std::string& call : TakeCalls()) {
            // Leaves out the other passes, which would make the lists longer without saying more
            // about dispatch during Update. Start and OnDestroy stay in, so an early Start of the
            // new behaviour would be noticed.
            if (!call.ends_with("LateUpdate") && !call.ends_with("OnGUI") && !call.ends_with("FixedUpdate")) {
                calls.push_back(call);
            }
        }
        EXPECT_EQ(calls, row.expected) << row.name;
        driver.RunFrames(2); // and the frames after go on
        for (auto* each : {first.get(), second.get(), third.get()}) {
            // The local references keep a destroyed recorder in memory, so its pointer can still
            // be asked whether the object lives. Survivors drop their action, which refers to
            // locals of this loop round.
            if (IsAlive(Ref<Recorder>::From(each))) {
                each->actions.clear();
            }
        }
    }
}

struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("out of ammo"); }
};

TEST_F(FrameTest, AThrowingCallbackOrHookIsLoggedEvenWithTheEngineLogOffAndTheFrameGoesOn) {
    // Broken is enabled before Fine, so its exception comes first in the pass and would keep Fine
    // from updating if it were not caught for each callback.
    GameObject::Create("Broken")->AddComponent<Thrower>();
    GameObject::Create("Fine")->AddComponent<Recorder>();
    hooks.push_back(
        Frame::AddHook(FrameHook::Render, "bad render", [] { throw std::logic_error("no canvas"); }));
    LogCapture log;
    TakeCalls();
    Log::SetEnabled(false); // as the game runs: the engine's chatter off, not its errors
    HeadlessDriver().RunFrames(2);
    Log::SetEnabled(true);
    EXPECT_TRUE(log.Contains("Update of 'Broken' (Thrower) threw: out of ammo"));
    EXPECT_TRUE(log.Contains("Frame hook 'bad render' threw: no canvas"));
    std::vector<std::string> calls = TakeCalls();
    // One update in each of the two frames: neither the throwing neighbour nor the throwing hook
    // cost Fine a call.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Fine.Update"), 2);
}

TEST_F(FrameTest, AHookRemovedWhileHooksRunStopsRunning) {
    int runs = 0;
    // Declared ahead of the hook because the lambda reads the id by reference when it runs, by
    // which time AddHook has returned and filled it in.
    int32_t self = 0;
    self = Frame::AddHook(FrameHook::Animation, "once", [&] {
        ++runs;
        // Removes the hook while its own call is still in progress. The remaining two of the three
        // frames must not run it again.
        Frame::RemoveHook(self);
    });
    HeadlessDriver().RunFrames(3);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace engine::test
