/*
 * Checks how an Animator turns a controller's pose curves into local rotations of the joints below
 * its object. A state's curve is sampled at its normalized time, scaled by the weight parameter,
 * blended with the next state's during a fade and applied on top of the joint's rest rotation. The
 * tests step Animator::Update by hand, so the expected angles follow from the keys. The reader is
 * tested without a scene, by feeding it broken JSON and looking at the error text.
 */
#include "platform/engine/animation/AnimatorPose.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/system/Log.h"

using namespace engine;

namespace {

// A leg that swings 40 degrees either way over a walk's loop, scaled by Speed; a still stand; a
// kick that turns the leg once and holds.
const char* const LegController = R"({
  "name": "Legs",
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Kick", "type": "trigger"},
                 {"name": "Stop", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Walk",
    "states": [
      {"name": "Walk", "length": 1.0, "loop": true, "poseWeight": "Speed",
       "pose": [{"path": "Hips/Leg", "keys": [[0, 40, 0, 0], [0.5, -40, 0, 0], [1, 40, 0, 0]]}],
       "transitions": [{"to": "Kick", "conditions": [{"parameter": "Kick", "mode": "if"}], "duration": 0.5},
                       {"to": "Stand", "conditions": [{"parameter": "Stop", "mode": "if"}]}]},
      {"name": "Kick", "length": 1.0, "pose": [{"path": "Hips/Leg", "keys": [[0, 0, 0, 0], [0.5, 0, 0, 90]]}]},
      {"name": "Stand", "length": 1.0, "loop": true}
    ]}]
})";

// Builds Body, Hips and Leg with the Animator on Body, so the curve path Hips/Leg starts below the
// animated object.
class AnimatorPoseTest : public ::testing::Test {
protected:
    Ref<Animator> animator;
    Ref<Transform> leg;
    // A rest other than identity tells a pose added to the rest from one that overwrites it.
    const Quaternion rest = Quaternion::Euler(0.0f, 30.0f, 0.0f);

    void SetUp() override {
        Runtime::Reset();
        Ref<GameObject> body = GameObject::Create("Body");
        Ref<GameObject> hips = GameObject::Create("Hips");
        hips->transformRef().SetParent(body->transform(), false);
        Ref<GameObject> limb = GameObject::Create("Leg");
        limb->transformRef().SetParent(hips->transform(), false);
        // The rest has to be in place before the animator first poses the leg, as the turns are
        // measured from it.
        limb->transformRef().SetLocalRotation(rest);
        leg = limb->transform();
        animator = body->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(
            RuntimeAnimatorController::FromText(LegController, "legs.json"));
    }
    void TearDown() override { Runtime::Reset(); }

    // The leg's turn from its rest rotation.
    Quaternion Turn() const { return Quaternion::Inverse(rest) * leg->localRotation(); }
};

// Values are linear between keys: 0.4 is halfway from 0.2 to 0.6, so 10 + 0.5 * -40 = -10. A loop
// wraps on 1 and not on the last key: 2.4 becomes 0.4, where wrapping on 0.6 would land on 0 and
// give 10.
TEST(PoseCurveTest, SamplesBetweenKeysWrapsALoopAndHoldsTheEnds) {
    PoseCurve curve{"Leg", {{0.2f, Vector3(10, 0, 0)}, {0.6f, Vector3(-30, 0, 0)}}};
    struct Row {
        const char* name;
        float time;
        bool loop;
        float expected;
    };
    for (const Row& row :
         {Row{"before the first key", 0.1f, false, 10.0f}, Row{"halfway", 0.4f, false, -10.0f},
          Row{"past the last key, held", 0.9f, false, -30.0f}, Row{"a later loop wraps", 2.4f, true, -10.0f},
          Row{"a finished clip holds its end", 2.4f, false, -30.0f}}) {
        EXPECT_NEAR(curve.Sample(row.time, row.loop).x, row.expected, 1e-4f) << row.name;
    }
}

TEST_F(AnimatorPoseTest, AWalkSwingsTheLegByItsKeysScaledByItsWeightParameter) {
    animator->SetFloat("Speed", 1.0f);
    animator->Update(0.25f); // a quarter of the loop: halfway from 40 to -40
    EXPECT_NEAR(Quaternion::Angle(Turn(), Quaternion::identity()), 0.0f, 0.1f);
    animator->Update(0.25f);
    EXPECT_NEAR(Quaternion::Angle(Turn(), Quaternion::Euler(-40.0f, 0.0f, 0.0f)), 0.0f, 0.1f);
    animator->SetFloat("Speed", 0.5f);
    // The loop reaches 1.0 and wraps to the first key: 40 * 0.5 = 20.
    animator->Update(0.5f);
    EXPECT_NEAR(Quaternion::Angle(Turn(), Quaternion::Euler(20.0f, 0.0f, 0.0f)), 0.0f, 0.1f)
        << "half the swing";
    animator->SetFloat("Speed", 3.0f);
    // A zero step moves no time but poses the leg again with the new weight, here 3 cut to 1.
    animator->Update(0.0f);
    EXPECT_NEAR(Quaternion::Angle(Turn(), Quaternion::Euler(40.0f, 0.0f, 0.0f)), 0.0f, 0.1f)
        << "the weight stops at 1";
    animator->SetFloat("Speed", 0.0f);
    animator->Update(0.1f);
    EXPECT_NEAR(Quaternion::Angle(leg->localRotation(), rest), 0.0f, 0.1f) << "no weight: the rest rotation";
}

TEST_F(AnimatorPoseTest, ACrossFadeBlendsTheTwoStatesAndAStateWithoutCurvesRestsTheLegOnce) {
    animator->SetFloat("Speed", 1.0f);
    animator->Update(0.5f); // the walk at -40
    animator->SetTrigger("Kick");
    animator->Update(0.0f);  // the fade starts: all walk
    animator->Update(0.25f); // halfway through a 0.5-s fade; walk at 0.75 (0), kick at 0.25 (45 on z)
    // Half of the kick's 45 and half of the walk's 0 make 22.5 on z.
    EXPECT_NEAR(Quaternion::Angle(Turn(), Quaternion::Euler(0.0f, 0.0f, 22.5f)), 0.0f, 0.2f);
    animator->Update(0.5f); // fade done; kick at 0.75, held at 90
    EXPECT_NEAR(Quaternion::Angle(Turn(), Quaternion::Euler(0.0f, 0.0f, 90.0f)), 0.0f, 0.2f);
    // Kick has no transition out, so a direct request is needed to get back to Walk. The zero step
    // applies it before Stop is set, because only Walk has a transition on Stop.
    animator->Play("Walk");
    animator->Update(0.0f);
    animator->SetTrigger("Stop");
    // The transition from Walk to Stand has no duration and Stand has no pose, so this one step
    // puts the leg back to its rest.
    animator->Update(0.1f);
    EXPECT_NEAR(Quaternion::Angle(leg->localRotation(), rest), 0.0f, 0.1f);
    const Quaternion byHand = Quaternion::Euler(0.0f, 0.0f, 45.0f);
    leg->SetLocalRotation(byHand);
    animator->Update(0.1f);
    EXPECT_EQ(leg->localRotation(), byHand) << "once at rest the leg is left to others (a head tracker)";
}

TEST_F(AnimatorPoseTest, AJointTheObjectLacksIsReportedByItsPath) {
    std::string logged;
    // The sink is in place before the controller is given, so a report made then or in Update is
    // caught. It refers to the local string, so it has to be removed before the string goes.
    Log::SetSink([&logged](LogLevel, std::string_view, std::string_view line) { logged += line; });
    Ref<GameObject> stump = GameObject::Create("Stump");
    Ref<Animator> other = stump->AddComponent<Animator>();
    other->SetRuntimeAnimatorController(RuntimeAnimatorController::FromText(LegController, "legs.json"));
    other->SetFloat("Speed", 1.0f);
    other->Update(0.25f);
    Log::SetSink(nullptr);
    EXPECT_NE(logged.find("poses \"Hips/Leg\", which the object does not have"), std::string::npos) << logged;
}

TEST(AnimatorPoseReaderTest, ABadPoseIsRefusedNamingTheStateAndThePlace) {
    // The state text completes the members of Walk in a controller whose only parameter, Go, is a
    // bool. Go therefore exists with the wrong type, while Nothing does not exist at all.
    struct Row {
        const char* name;
        const char* state;
        const char* message;
    };
    const Row rows[] = {
        {"a key of three numbers", R"("pose": [{"path": "Leg", "keys": [[0, 1, 2]]}])",
         "is not [time, x, y, z]"},
        {"keys out of order", R"("pose": [{"path": "Leg", "keys": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}])",
         "not in time order"},
        {"no keys", R"("pose": [{"path": "Leg", "keys": []}])", "has no keys"},
        {"no joint", R"("pose": [{"keys": [[0, 0, 0, 0]]}])", "names no joint"},
        {"an unknown key", R"("pose": [{"path": "Leg", "keys": [[0, 0, 0, 0]], "curve": 1}])", "unknown key"},
        {"a weight that is not a float", R"("poseWeight": "Go")", "is not a float"},
        {"a weight that does not exist", R"("poseWeight": "Nothing")", "does not exist"},
    };
    for (const Row& row : rows) {
        const std::string document =
            std::string(
                R"({"name": "C", "parameters": [{"name": "Go", "type": "bool"}], "layers": [{"name": "L",
              "states": [{"name": "Walk", )") +
            row.state + "}]}]}";
        try {
            RuntimeAnimatorController::FromText(document, "c.json");
            // Reached only if the reader accepted the document.
            ADD_FAILURE() << row.name << ": read";
        } catch (const AnimatorControllerError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("state \"Walk\""), std::string::npos) << row.name << ": " << what;
            EXPECT_NE(what.find(row.message), std::string::npos) << row.name << ": " << what;
        }
    }
}

} // namespace
