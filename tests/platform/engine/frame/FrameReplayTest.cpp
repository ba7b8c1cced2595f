// Same input, same frames: a scripted run of every part of the frame, twice.

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/frame/Frame.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/ui/Button.h"
#include "tests/platform/engine/core/Recorder.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <algorithm>

namespace engine::test {
namespace {

// One looping state whose two events both name Step. The name has to match the one registered in
// SetUp, or the walker's footsteps would be missing from the trace.
const char* const Walker = R"({
  "name": "Walker", "parameters": [],
  "layers": [{"name": "Base Layer", "defaultState": "Walk",
    "states": [{"name": "Walk", "length": 0.5, "loop": true,
                "events": [{"time": 0.25, "function": "Step"}, {"time": 0.75, "function": "Step"}]}]}]
})";

// Receives footstep events from an animator or a clip player.
struct Feet : Recorder {
    // Not an engine callback but a plain method, reached by its registered name. The object name
    // in front tells the animator's steps from those of the clip player.
    void Step() { Calls().push_back(name() + ".Step"); }
};
struct Sensor : Recorder {
    // Records both sides of the contact, so the trace also shows which collider entered.
    void OnTriggerEnter(Collider& other) override { Calls().push_back(name() + ".enter " + other.name()); }
};
// Its object is created last in the run, so its place in each pass comes from this order and not
// from the time it was enabled.
struct EarlyRecorder : Recorder {
    static constexpr int32_t executionOrder = -10;
};

// Loops until its host goes away. The name is taken by value because the coroutine outlives the
// call that starts it; a reference to the caller's temporary string would dangle after the first
// wait.
Routine Tick(std::string name) {
    while (true) {
        co_await WaitForSeconds(0.25f);
        Calls().push_back(name + ".routine");
    }
}

class FrameReplayTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        AnimationEventRegistry::Register<Feet>("Step", &Feet::Step);
        // Input sampling is the first step of a frame, so this line heads the calls of its frame.
        // A difference between two runs can then be traced to a frame number.
        hooks.push_back(Frame::AddHook(FrameHook::InputSample, "trace", [] {
            Calls().push_back("frame " + std::to_string(Time::frameCount()));
        }));
        for (FrameHook point : {FrameHook::PhysicsStep, FrameHook::Animation, FrameHook::Render}) {
            // The point is captured by value, since the hook runs long after the loop variable is
            // gone.
            hooks.push_back(Frame::AddHook(point, "trace", [point] {
                Calls().push_back("hook " + std::to_string(static_cast<int32_t>(point)));
            }));
        }
    }
    void TearDown() override {
        for (int32_t id : hooks) {
            Frame::RemoveHook(id);
        }
        for (const Ref<Recorder>& recorder : Object::FindObjectsOfType<Recorder>(true)) {
            // Actions may refer to locals of a finished test, so they are dropped before the
            // engine is torn down.
            recorder->actions.clear();
        }
        Input::SetSource(nullptr);
        WidgetTest::TearDown();
        // The list is static and shared by all tests of the program. Clearing it last also drops
        // what the teardown itself records.
        Calls().clear();
    }

    // From a fresh engine: two taps on a button, a ball falling through a trigger, an animator
    // and a clip player raising footsteps, a routine on timed waits and behaviours of two
    // execution orders. Returns every call of the run, each frame headed by its number.
    static std::vector<std::string> ScriptedRun() {
        Runtime::Reset();
        WidgetSystem::Reset();
        // Cleared after the resets, so calls made while old objects are taken down do not end up
        // in the new trace.
        Calls().clear();
        Input::SetSource(ScriptedInput::Parse("0.2 tap 0 100 100\n0.6 tap 0 120 90\n", "replay"));
        Ref<Image> image = MakeImage("Fire", MakeCanvas("Overlay")->rectTransform(), {50, 50, 100, 100});
        image->owner().AddComponent<Button>()->onClick.AddListener([] { Calls().push_back("Fire.click"); });

        auto gate = GameObject::Create("Gate");
        // As a trigger the box reports the ball but does not stop it.
        gate->AddComponent<BoxCollider>()->SetIsTrigger(true);
        gate->AddComponent<Sensor>();
        auto ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 2, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
        ball->AddComponent<Rigidbody>();

        auto walker = GameObject::Create("Walker");
        // The receiver sits on the same object as the animator that raises the events.
        walker->AddComponent<Feet>();
        walker->AddComponent<Animator>()->SetRuntimeAnimatorController(
            RuntimeAnimatorController::FromText(Walker, "Walker.json"));
        auto waver = GameObject::Create("Waver");
        waver->AddComponent<Feet>();
        auto clip = waver->AddComponent<Animation>();
        AnimationEvent step;
        step.time = 0.2f;
        step.functionName = "Step";
        // The clip lasts 0.4 s and loops, with one Step at 0.2 s, so the event comes up several
        // times in the run.
        clip->AddClip({"Wave", 0.4f, WrapMode::Loop, {step}});
        clip->Play("Wave");

        GameObject::Create("Host")->AddComponent<Recorder>()->StartCoroutine(Tick("Host"));
        GameObject::Create("Early")->AddComponent<EarlyRecorder>();

        // 75 frames of 1/60 s make 1.25 s, long enough for the ball to reach the gate, for the 0.5
        // s walk to loop and for several 0.25 s waits. The step is constant, so no wall clock time
        // enters the trace.
        HeadlessDriver(1.0 / 60.0).RunFrames(75);
        std::vector<std::string> trace = std::move(Calls());
        // A vector that was moved from is valid but has unspecified contents, so it is emptied
        // explicitly.
        Calls().clear();
        return trace;
    }
    std::vector<int32_t> hooks;
};

TEST_F(FrameReplayTest, AScriptedRunRepeatsFrameForFrame) {
    const std::vector<std::string> first = ScriptedRun();
    const std::vector<std::string> second = ScriptedRun();

    // Every part of the frame shows in the trace.
    for (const char* call : {"Fire.click", "Gate.enter Ball", "Walker.Step", "Waver.Step", "Host.routine"}) {
        // Guards against a hollow success: two empty traces would also be equal.
        EXPECT_NE(std::find(first.begin(), first.end(), call), first.end()) << call;
    }
    // Must stop the test on failure, because mismatch below reads as many elements from the second
    // trace as the first one has.
    ASSERT_EQ(first.size(), second.size());
    auto differ = std::mismatch(first.begin(), first.end(), second.begin());
    // The message is built only when the check fails. That matters, since on success both
    // iterators are at the end and must not be dereferenced.
    EXPECT_EQ(differ.first, first.end()) << "first difference at call " << (differ.first - first.begin())
                                         << ": " << *differ.first << " / " << *differ.second;
}

} // namespace
} // namespace engine::test
