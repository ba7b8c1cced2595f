/*
 * Drives the state machine without an Animator or a scene, feeding it time steps and reading back
 * states, parameters and callbacks. The fixture parses a JSON controller for each test and shares
 * it between the machine and the recorder, which needs it to turn state indices into names.
 * Parameters and states are found by the hash of their name and then addressed by index. Callbacks
 * are kept in order, so a test can check sequence as well as count.
 */
#include "platform/engine/animation/AnimatorStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AnimatorControllerError;
using engine::AnimatorStateMachine;
using engine::RuntimeAnimatorController;

namespace {

// A weapon-like controller: Idle loops, Fire (trigger) plays once and returns by exit time,
// Run follows a float with a cross-fade, any state goes to Dead on a bool.
const char* const WeaponController = R"({
  "name": "Weapon",
  "parameters": [
    {"name": "Fire", "type": "trigger"}, {"name": "Speed", "type": "float"},
    {"name": "Dead", "type": "bool"}, {"name": "FireSpeed", "type": "float", "default": 1},
    {"name": "Ammo", "type": "int", "default": 3}
  ],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "tag": "Calm", "length": 1.0, "loop": true,
       "events": [{"time": 0.5, "function": "Breathe"}],
       "transitions": [
         {"to": "Fire", "conditions": [{"parameter": "Fire", "mode": "if"},
                                       {"parameter": "Ammo", "mode": "greater", "threshold": 0}]},
         {"to": "Run", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]}]},
      {"name": "Fire", "length": 0.5, "speedParameter": "FireSpeed",
       "events": [{"time": 0.0, "function": "Shot"}, {"time": 1.0, "function": "FireEnd"}],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0}]},
      {"name": "Run", "length": 0.8, "loop": true,
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]},
      {"name": "Dead", "length": 2.0}
    ],
    "anyStateTransitions": [{"to": "Dead", "canTransitionToSelf": false,
                             "conditions": [{"parameter": "Dead", "mode": "if"}]}]
  }]
})";

// Records every callback as text, in order.
struct Recorder : AnimatorStateMachine::Listener {
    // Not owned. It must be set before the first Update, because the enter and exit callbacks look
    // names up through it.
    const RuntimeAnimatorController* controller = nullptr;
    std::vector<std::string> calls;
    std::string Name(int layer, int state) const { return controller->layers()[layer].states[state].name; }
    void OnStateEnter(int layer, int state) override { calls.push_back("enter " + Name(layer, state)); }
    // Not recorded, so that a test can compare the whole list whatever the number of frames.
    void OnStateUpdate(int, int) override {}
    void OnStateExit(int layer, int state) override { calls.push_back("exit " + Name(layer, state)); }
    void OnAnimationEvent(int, int, const engine::AnimationEvent& e) override {
        calls.push_back("event " + e.functionName);
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

class AnimatorStateMachineTest : public ::testing::Test {
protected:
    // Declared ahead of the machine, which is built from it: members are initialized in
    // declaration order.
    std::shared_ptr<const RuntimeAnimatorController> controller =
        RuntimeAnimatorController::FromText(WeaponController, "Weapon.json");
    AnimatorStateMachine machine{controller};
    Recorder recorder;
    int Param(const char* name) const {
        return controller->FindParameter(engine::AnimatorStringToHash(name));
    }
    void SetUp() override { recorder.controller = controller.get(); }
    // Runs separate updates of the given length: Step(0.1f, 10) is ten frames and not one frame of
    // a second.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            machine.Update(seconds, recorder);
        }
    }
};

} // namespace

TEST_F(AnimatorStateMachineTest, ATriggerIsConsumedByTheOneTransitionItFires) {
    Step(0.1f);
    // The machine takes and returns a trigger as a bool; firing its transition turns it back to
    // false.
    machine.SetBool(Param("Fire"), true);
    Step(0.1f);
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsName("Fire"));
    EXPECT_FALSE(machine.GetBool(Param("Fire")));
    // Ten frames make 1 s, twice Fire's length. FireEnd sits at 1.0, the same point as the exit
    // time, and must still be sent.
    Step(0.1f, 10); // Fire ends by exit time and goes back to Idle: no second shot
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsName("Idle"));
    EXPECT_EQ(recorder.Count("enter Fire"), 1);
    EXPECT_EQ(recorder.Count("event Shot"), 1);
    EXPECT_EQ(recorder.Count("event FireEnd"), 1);
}

TEST_F(AnimatorStateMachineTest, ATriggerWhoseTransitionCannotFireStaysSet) {
    // Both conditions must hold, and 0 is not greater than 0, so the trigger stays unspent until
    // Ammo is 1.
    machine.SetInteger(Param("Ammo"), 0);
    machine.SetBool(Param("Fire"), true);
    Step(0.1f, 3);
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(machine.GetBool(Param("Fire")));
    machine.SetInteger(Param("Ammo"), 1);
    Step(0.1f);
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsName("Fire"));
}

TEST_F(AnimatorStateMachineTest, ALoopingStateFiresItsEventOncePerLoopAndCatchesUpLongFrames) {
    // Quarter steps are exact in binary, so the time lands on 0.5 itself: the event fires on the
    // frame that reaches it and not again on the next.
    Step(0.25f, 2); // 0.5: crosses the event
    EXPECT_EQ(recorder.Count("event Breathe"), 1);
    Step(0.25f, 4); // 1.5
    EXPECT_EQ(recorder.Count("event Breathe"), 2);
    Step(2.0f); // 3.5 in one frame: loops 2 and 3
    EXPECT_EQ(recorder.Count("event Breathe"), 4);
    // Normalized time is not wrapped, and the first update counts in full: 0.5 + 1 + 2 = 3.5.
    EXPECT_NEAR(machine.CurrentStateInfo(0).normalizedTime, 3.5f, 1e-4f);
}

TEST_F(AnimatorStateMachineTest, TheSpeedParameterScalesAStatesTime) {
    machine.SetFloat(Param("FireSpeed"), 2.0f);
    machine.SetBool(Param("Fire"), true);
    // The frame that takes the transition adds nothing to Fire; its 0.01 s would otherwise count
    // as 0.04 and make the result below 0.54.
    Step(0.01f);
    ASSERT_TRUE(machine.CurrentStateInfo(0).IsName("Fire"));
    Step(0.125f); // 0.5 s clip at double speed: half way
    EXPECT_NEAR(machine.CurrentStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(machine.CurrentStateInfo(0).speedMultiplier, 2.0f);
}

TEST_F(AnimatorStateMachineTest, ACrossFadeEntersTheDestinationAtOnceAndLeavesTheSourceWhenDone) {
    machine.SetFloat(Param("Speed"), 1.0f);
    Step(0.05f);
    EXPECT_TRUE(machine.IsInTransition(0));
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(machine.NextStateInfo(0).IsName("Run"));
    // Four more steps fill the 0.2 fade. Idle has then run 0.25 at most, short of Breathe at 0.5,
    // so no event appears in the exact list below.
    Step(0.05f, 4);
    EXPECT_FALSE(machine.IsInTransition(0));
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsName("Base Layer.Run"));
    // Run is entered before Idle is left, so during a fade both states have been entered and
    // neither has been exited.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"enter Idle", "enter Run", "exit Idle"}));
}

TEST_F(AnimatorStateMachineTest, AnAnyStateTransitionDoesNotReenterItsOwnDestination) {
    // Dead stays true, so the condition holds on each of the five frames; canTransitionToSelf
    // being false is what keeps the state from restarting.
    machine.SetBool(Param("Dead"), true);
    Step(0.1f, 5);
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsName("Dead"));
    EXPECT_EQ(recorder.Count("enter Dead"), 1);
}

TEST_F(AnimatorStateMachineTest, ARequestedStateIsAppliedAtTheNextUpdateWithItsStartTime) {
    machine.SetFloat(Param("Speed"), 1.0f); // Run stays while the speed holds
    Step(0.1f);
    int run = controller->layers()[0].FindState(engine::AnimatorStringToHash("Run"));
    Step(0.2f); // the Idle -> Run fade done
    // The request only waits here. A step of zero then applies it without adding time, so the time
    // read back is the 0.6 asked for.
    machine.RequestState(0, run, 0.6f, 0.0f);
    EXPECT_FALSE(machine.CurrentStateInfo(0).normalizedTime == 0.6f);
    Step(0.0f);
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(machine.CurrentStateInfo(0).normalizedTime, 0.6f);
    EXPECT_TRUE(machine.CurrentStateInfo(0).IsTag(""));
}

TEST(RuntimeAnimatorController, ABrokenDocumentIsRefusedNamingTheFileAndTheItem) {
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
    };
    // Several rows lack a controller name and still expect another message, so the reader has to
    // report those errors ahead of the missing name. The misspelt keys are the input under test
    // and have to stay misspelt; their errors give the JSON path of the key.
    const Row rows[] = {
        {"not json", "{", "\"bad.json\": not valid JSON"},
        {"no layers", R"({"parameters": []})", "has no layer"},
        {"unknown destination",
         R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
         "state \"A\": transition to unknown state \"B\""},
        {"unknown parameter",
         R"({"layers": [{"name": "L", "states": [{"name": "A", "speedParameter": "S"}]}]})",
         "parameter \"S\" does not exist"},
        {"bad mode for a trigger",
         R"({"parameters": [{"name": "T", "type": "trigger"}], "layers": [{"name": "L", "states": [
             {"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "T", "mode": "greater"}]}]}]}]})",
         "does not suit parameter \"T\""},
        {"zero length", R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 0}]}]})",
         "length must be above 0"},
        {"duplicate state", R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
         "declared twice"},
        {"no name", R"({"layers": [{"name": "L", "states": [{"name": "A"}]}]})",
         "the controller has no name"},
        {"unknown key", R"({"name": "C", "layers": [{"name": "L", "states": [{"name": "A", "lenght": 2}]}]})",
         "unknown key \"lenght\" (/layers/0/states/0/lenght)"},
        {"unknown key in a condition",
         R"({"name": "C", "parameters": [{"name": "T", "type": "trigger"}], "layers": [{"name": "L", "states": [
             {"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "T", "treshold": 1}]}]}]}]})",
         "(/layers/0/states/0/transitions/0/conditions/0/treshold)"},
    };
    for (const Row& row : rows) {
        try {
            RuntimeAnimatorController::FromText(row.text, "bad.json");
            ADD_FAILURE() << row.name << ": accepted";
        } catch (const AnimatorControllerError& e) {
            EXPECT_NE(std::string(e.what()).find(row.expected), std::string::npos)
                << row.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << row.name;
        }
    }
}

TEST(AnimatorStringToHash, IsTheCrc32OfTheName) {
    EXPECT_EQ(engine::AnimatorStringToHash(""), 0);
    // This is the well-known CRC-32 check value for these nine digits. It exceeds the signed
    // 32-bit range, so the hash is cast to unsigned before comparing.
    EXPECT_EQ(static_cast<uint32_t>(engine::AnimatorStringToHash("123456789")), 0xCBF43926u);
}
