/*
 * Runs the Animator as a component under the headless frame loop, where state time comes from Time
 * and events reach methods of other components. An event in the controller's JSON goes by name
 * through the AnimationEventRegistry to an enabled component on the same object. State behaviours
 * are made from the JSON by a registered factory and write to a static list that the tests read.
 * Frames are 1/60 s, so the frame counts have to fit the state lengths.
 */
#include "platform/engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Log.h"

using namespace engine;

namespace {

// Idle is the only state with a behaviour and is reached by exit time from both Ready and Fire, so
// the list of calls tells how often Fire interrupted it. Event times are fractions of the state:
// Shot at 0.5 of 0.2 s comes after 0.1 s.
const char* const ArmController = R"({
  "name": "Arms",
  "parameters": [{"name": "Fire", "type": "trigger"}, {"name": "Aim", "type": "bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Ready",
    "states": [
      {"name": "Ready", "length": 0.5, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0}]},
      {"name": "Idle", "tag": "Aiming", "length": 1.0, "loop": true,
       "behaviours": [{"type": "CountingBehaviour", "label": "idle"}],
       "transitions": [{"to": "Fire", "conditions": [{"parameter": "Fire", "mode": "if"}]}]},
      {"name": "Fire", "length": 0.2,
       "events": [{"time": 0.5, "function": "Shot"}, {"time": 0.9, "function": "Reloaded", "string": "clip"}],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0}]}
    ]}]
})";

// Names no default state, so the layer starts in its only one.
const char* const OtherController = R"({"name": "Other", "parameters": [{"name": "Speed", "type": "float"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Walk", "loop": true}]}]})";

// The receiving component: its methods are registered by name for animation events.
struct Shooter : Behaviour {
    int shots = 0;
    std::string reloaded;
    void Shot() { ++shots; }
    void Reloaded(const std::string& what) { reloaded = what; }
};

struct CountingBehaviour : StateMachineBehaviour {
    // Static because the tests hold no pointer to the factory's instances. It is shared by them
    // and outlives a test, so SetUp empties it.
    static inline std::vector<std::string> calls;
    std::string label;
    // A missing label becomes empty; a label that is not a string makes the json library throw.
    explicit CountingBehaviour(const nlohmann::json& settings) : label(settings.value("label", "")) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
        calls.push_back("enter " + label);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { calls.push_back("exit " + label); }
};

class AnimatorTest : public ::testing::Test {
protected:
    Ref<Animator> animator;
    Ref<Shooter> shooter;
    HeadlessDriver driver;

    // Filled once, before SetUp reads a controller that names CountingBehaviour; the registrations
    // have to outlast Runtime::Reset.
    static void SetUpTestSuite() {
        AnimationEventRegistry::Register<Shooter>("Shot", &Shooter::Shot);
        AnimationEventRegistry::Register<Shooter>("Reloaded", &Shooter::Reloaded);
        StateMachineBehaviour::Register("CountingBehaviour", [](const nlohmann::json& settings) {
            return std::make_unique<CountingBehaviour>(settings);
        });
    }
    void SetUp() override {
        Runtime::Reset();
        CountingBehaviour::calls.clear();
        auto object = GameObject::Create("arms");
        animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(
            RuntimeAnimatorController::FromText(ArmController, "Arms.json"));
        shooter = object->AddComponent<Shooter>();
    }
    void TearDown() override { Runtime::Reset(); }
};

} // namespace

TEST_F(AnimatorTest, AnAnimationEventCallsTheNamedMethodOnTheSameObject) {
    driver.RunFrames(40); // Ready -> Idle
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Aiming"));
    animator->SetTrigger("Fire");
    // Half a second covers Fire's 0.2 s and the way back, so both events have been sent and Idle
    // is current again.
    driver.RunFrames(30);
    EXPECT_EQ(shooter->shots, 1); // the trigger was spent by the one Fire it started
    EXPECT_EQ(shooter->reloaded, "clip");
    animator->SetTrigger(Animator::StringToHash("Fire"));
    driver.RunFrames(30);
    EXPECT_EQ(shooter->shots, 2);
    EXPECT_EQ(CountingBehaviour::calls,
              (std::vector<std::string>{"enter idle", "exit idle", "enter idle", "exit idle", "enter idle"}));
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsReported) {
    // A disabled component does not count as a receiver. Shot is due 0.1 s after Play, well inside
    // the twenty frames.
    shooter->SetEnabled(false);
    LogCapture log;
    animator->Play("Fire");
    driver.RunFrames(20);
    EXPECT_TRUE(log.Contains("animation event 'Shot' on 'arms' has no receiver"));
}

// An event keeps the registry's slot for its name from its first send on.
TEST_F(AnimatorTest, AMethodRegisteredAfterItsEventWasFirstSentIsCalledFromThenOn) {
    struct Holster : Behaviour {
        int calls = 0;
        void Put() { ++calls; }
    };
    auto holster = animator->owner().AddComponent<Holster>();
    AnimationEvent event;
    event.functionName = "Holster";
    LogCapture log;
    // No method is registered under the name yet, so this send reaches nobody. The two calls
    // counted below come from the same event sent again and from a fresh one.
    AnimationEventRegistry::Send(animator->owner(), event);
    EXPECT_TRUE(log.Contains("animation event 'Holster' on 'arms' has no receiver"));

    AnimationEventRegistry::Register<Holster>("Holster", &Holster::Put);
    AnimationEventRegistry::Send(animator->owner(), event);
    AnimationEvent fresh;
    fresh.functionName = "Holster";
    AnimationEventRegistry::Send(animator->owner(), fresh);
    EXPECT_EQ(holster->calls, 2);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreReportedAndIgnored) {
    LogCapture log;
    // Wrong names and types are logged and the call returns. The Animator refuses a trigger in
    // SetBool, whereas the state machine's own SetBool takes one.
    animator->SetFloat("Speed", 1.0f);
    animator->SetBool("Fire", true); // a trigger is not a bool
    animator->Play("Sprint");
    EXPECT_TRUE(log.Contains("SetFloat on 'arms'"));
    EXPECT_TRUE(log.Contains("parameter \"Fire\" is of another type"));
    EXPECT_TRUE(log.Contains("no state"));
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPausedAndScaledOnesWait) {
    auto other = GameObject::Create("menu")->AddComponent<Animator>();
    other->SetRuntimeAnimatorController(RuntimeAnimatorController::FromText(ArmController, "Arms.json"));
    other->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    // Fifteen frames are 0.25 s of real time, half of Ready's 0.5 s.
    driver.RunFrames(15);
    // TearDown here only resets the runtime, so the test puts the time scale back itself, ahead of
    // the checks.
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(other->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.01f);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsFromItsDefaults) {
    animator->SetBool("Aim", true);
    // Five frames stay inside Ready, so Idle's behaviour has not been entered before the swap.
    driver.RunFrames(5);
    animator->SetRuntimeAnimatorController(
        RuntimeAnimatorController::FromText(OtherController, "Other.json"));
    driver.RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Walk"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(CountingBehaviour::calls.size(), 0u); // the new controller has no behaviours
}

TEST_F(AnimatorTest, CrossFadeAndSpeedShapeTheStatesTime) {
    animator->SetSpeed(2.0f);
    animator->CrossFadeInFixedTime("Idle", 0.25f);
    driver.RunFrames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    // Nine frames in all are only 0.15 s, less than the 0.25-s fade. It is done because the speed
    // of 2 scales the fade too, making 0.3 s. The frame that began the fade counts toward Idle's
    // time as well.
    driver.RunFrames(8);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 9 * 2.0f / 60.0f, 0.01f);
}
