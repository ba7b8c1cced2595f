/*
 * Drives the behaviours that turn points in an animation state into named events and sounds. One
 * test lets a real animator play a controller from JSON and listens through a receiver; the others
 * call the state callbacks by hand with a made-up normalized time, whose whole part counts the
 * loops. What happens is collected in `fired` or `played`, or counted, and then compared. The
 * runtime, the resource registry and the playback observer outlive a single test, so the fixtures
 * clear them on the way out.
 */
#include "actors/animevents/AnimatorEventRegister.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/animevents/AnimEventTypes.h"
#include "actors/animevents/AnimatorEventReceiver.h"
#include "actors/animevents/AnimatorSoundTrigger.h"
#include "core/framework/audio/AudioManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"

using namespace game;
using engine::AnimatorStateInfo;
using engine::GameObject;
using engine::Ref;

namespace {

class AnimEventsTest : public ::testing::Test {
protected:
    engine::HeadlessDriver driver;
    Ref<engine::Animator> animator;
    std::vector<std::string> fired;

    AnimEventsTest() {
        engine::Runtime::Reset();
        AnimEventTypes::Register();
        animator = GameObject::Create("body")->AddComponent<engine::Animator>();
    }
    ~AnimEventsTest() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    static AnimatorStateInfo At(float normalizedTime, bool loop) {
        AnimatorStateInfo info;
        info.normalizedTime = normalizedTime;
        info.loop = loop;
        return info;
    }
    AnimatorEventRegister Register(AnimatorEventTriggerType type, const std::string& name,
                                   float time = 0.0f) {
        AnimatorEventRegister behaviour;
        AnimatorEventRegister::AnimatorEventTrigger trigger;
        trigger.eventName = name;
        trigger.eventTriggerType = type;
        trigger.normalizedTime = time;
        // The trigger has to be in the list before RegisterEvents runs, as a name without a
        // trigger is ignored.
        behaviour.eventTriggers.push_back(trigger);
        // The callback captures the test and not the local behaviour, so returning the behaviour
        // by value leaves it valid. The leading `this` is the owner by which a listener is
        // recognised and removed.
        behaviour.RegisterEvents(name, {this, [this](const std::string& event) { fired.push_back(event); }});
        return behaviour;
    }
};

TEST_F(AnimEventsTest, APointFiresOncePerLoopOfALoopingStateAndOnceInAStateThatDoesNotLoop) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        fired.clear();
        AnimatorEventRegister behaviour = Register(AnimatorEventTriggerType::NormalizedTime, "Step", 0.5f);
        behaviour.OnStateEnter(*animator, At(0.0f, loop), 0);
        // Runs to about 2.9, so a looping state passes the point three times, while a state that
        // does not loop fires once, however far its time runs past 1.
        for (float t = 0.1f; t < 3.0f; t += 0.1f) {
            behaviour.OnStateUpdate(*animator, At(t, loop), 0);
        }
        EXPECT_EQ(fired.size(), loop ? 3u : 1u); // 0.5, 1.5, 2.5
    }
}

TEST_F(AnimEventsTest, AStateThatJumpsSeveralLoopsCatchesUpOneLoopPerFrame) {
    AnimatorEventRegister behaviour = Register(AnimatorEventTriggerType::NormalizedTime, "Step", 0.5f);
    behaviour.OnStateEnter(*animator, At(0.2f, true), 0);
    EXPECT_TRUE(fired.empty());
    // Jumps past 0.5, 1.5 and 2.5 at once. One event is paid out per update, so the second comes
    // although the time stands still, and the third on the update after that.
    behaviour.OnStateUpdate(*animator, At(2.7f, true), 0);
    EXPECT_EQ(fired.size(), 1u);
    behaviour.OnStateUpdate(*animator, At(2.7f, true), 0);
    EXPECT_EQ(fired.size(), 2u);
    behaviour.OnStateUpdate(*animator, At(2.71f, true), 0);
    EXPECT_EQ(fired.size(), 3u);
    behaviour.OnStateUpdate(*animator, At(2.72f, true), 0);
    EXPECT_EQ(fired.size(), 3u); // caught up: 3.5 is still ahead
}

TEST_F(AnimEventsTest, EnterAndExitTriggersFireOnTheirSideOfTheState) {
    AnimatorEventRegister enter = Register(AnimatorEventTriggerType::EnterState, "In");
    AnimatorEventRegister exit = Register(AnimatorEventTriggerType::ExitState, "Out");
    enter.OnStateEnter(*animator, At(0.0f, false), 0);
    exit.OnStateEnter(*animator, At(0.0f, false), 0);
    // Each behaviour gets both calls, so a trigger that fired on the wrong side would add a name
    // or change the order.
    enter.OnStateExit(*animator, At(1.0f, false), 0);
    exit.OnStateExit(*animator, At(1.0f, false), 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"In", "Out"}));
}

TEST_F(AnimEventsTest, AListenerRegisteredTwiceIsHeldOnceAndAnUnknownNameIsIgnored) {
    AnimatorEventRegister behaviour = Register(AnimatorEventTriggerType::EnterState, "In");
    // A new lambda with the same owner: the owner decides that this listener is already there.
    behaviour.RegisterEvents("In", {this, [this](const std::string& event) { fired.push_back(event); }});
    behaviour.RegisterEvents("Nobody", {this, [this](const std::string& event) { fired.push_back(event); }});
    EXPECT_FALSE(behaviour.HasEvent("Nobody"));
    behaviour.OnStateEnter(*animator, At(0.0f, false), 0);
    EXPECT_EQ(fired.size(), 1u);
    behaviour.RemoveEvents("In", this);
    behaviour.OnStateEnter(*animator, At(0.0f, false), 0);
    EXPECT_EQ(fired.size(), 1u);
}

// One looping state of 1 s with its point at the half, so Step is due at 0.5, 1.5, 2.5 s and so
// on, which lets the test below count events by run time.
const char* const WalkController = R"({"name": "Walker",
  "layers": [{"name": "Base Layer", "defaultState": "Walk",
    "states": [{"name": "Walk", "length": 1.0, "loop": true,
      "behaviours": [{"type": "AnimatorEventRegister",
                      "eventTriggers": [{"eventName": "Step", "eventTriggerType": "NormalizedTime",
                                         "normalizedTime": 0.5}]}]}]}]})";

TEST_F(AnimEventsTest, AReceiverHearsItsEventsFromTheAnimatorAndLetsGoWhileDisabledWhenAskedTo) {
    animator->SetRuntimeAnimatorController(
        engine::RuntimeAnimatorController::FromText(WalkController, "Walker.json"));
    auto receiver = animator->gameObject()->AddComponent<AnimatorEventReceiver>();
    receiver->removeEventsOnDisable = true;
    receiver->animatorEvents.resize(1);
    receiver->animatorEvents[0].eventName = "Step";
    int32_t steps = 0;
    receiver->animatorEvents[0].onTriggerEvent.AddListener([&](const std::string& name) {
        EXPECT_EQ(name, "Step");
        ++steps;
    });
    driver.RunSeconds(2.1); // 0.5 and 1.5
    EXPECT_EQ(steps, 2);
    // The animator plays on while the receiver is off, from 2.1 s to 3.1 s, and the event at 2.5 s
    // goes unheard.
    receiver->SetEnabled(false);
    driver.RunSeconds(1.0);
    EXPECT_EQ(steps, 2);
    receiver->SetEnabled(true);
    // Runs to 4.1 s: the event at 3.5 s is counted and the missed one is not made up.
    driver.RunSeconds(1.0);
    EXPECT_EQ(steps, 3);
}

// sounds

class AnimSoundTest : public AnimEventsTest {
protected:
    std::vector<std::string> played;
    AnimSoundTest() {
        for (auto [path, parameter] :
             {std::pair{AudioManager::EffectMixerPath, AudioManager::EFFECT_MIXER},
              std::pair{AudioManager::BackgroundMixerPath, AudioManager::BG_MIXER}}) {
            // The factory is kept in the registry beyond this loop step, so it holds its own copy
            // of the parameter name.
            engine::Resources::Register(path, [parameter = std::string(parameter)] {
                auto mixer = engine::MakeRef<engine::AudioMixer>("Mixer");
                mixer->ExposeParameter(parameter, 0.0f, mixer->AddGroup("Master"));
                return engine::Ref<engine::Object>(mixer);
            });
        }
        AudioManager::Instance()->InitAudioSound();
        AudioManager::Instance()->SetSoundVolume(1.0f);
        engine::AudioSource::SetPlaybackObserver([this](engine::AudioSource&,
                                                        const Ref<engine::AudioClip>& clip, bool,
                                                        float) { played.push_back(clip->name()); });
    }
    ~AnimSoundTest() override {
        // The observer captures this fixture, so it has to go before the fixture does, or a later
        // sound would call into a dead object.
        engine::AudioSource::SetPlaybackObserver(nullptr);
        engine::Resources::ClearRegistry();
    }
    static Ref<engine::AudioClip> Clip(const std::string& name) {
        return engine::MakeRef<engine::AudioClip>(name, 0.1f);
    }
};

TEST_F(AnimSoundTest, ASoundPointPlaysOncePerLoopAndPicksAnyOfItsSounds) {
    AnimatorSoundTrigger trigger;
    trigger.triggerTime = 0.9f;
    trigger.sounds = {Clip("left"), Clip("right")};
    trigger.OnStateEnter(*animator, At(0.0f, true), 0);
    // 399 steps of 0.05 reach 19.95, which passes 0.9, 1.9 and so on up to 19.9: 20 sounds.
    // Multiplying the step, instead of adding up 0.05, keeps float error from building up.
    for (int32_t step = 1; step < 400; ++step) {
        trigger.OnStateUpdate(*animator, At(0.05f * static_cast<float>(step), true), 0);
        driver.RunFrames(1); // the sound channels free up between loops
    }
    EXPECT_EQ(played.size(), 20u);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), (std::set<std::string>{"left", "right"}));
}

TEST_F(AnimSoundTest, SeveralSoundPointsEachPlayOncePerLoop) {
    AnimatorSoundTriggerExtencion trigger;
    trigger.soundDatas = {{Clip("heel"), 0.2f}, {Clip("toe"), 0.7f}};
    trigger.OnStateEnter(*animator, At(0.0f, true), 0);
    // Two loops pass 0.2, 0.7, 1.2 and 1.7, so the two points take turns, each with its own loop
    // count.
    for (float t = 0.05f; t < 2.0f; t += 0.05f) {
        trigger.OnStateUpdate(*animator, At(t, true), 0);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"heel", "toe", "heel", "toe"}));
}

} // namespace
