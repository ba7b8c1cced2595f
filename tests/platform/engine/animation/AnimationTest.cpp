/*
 * Plays clips on one object whose Animation sends named events to a Popup beside it, and counts
 * what arrives. Frames from the driver move clip time by scaled time; while the game is paused the
 * caller has to write the state's time and call Sample itself. An event name must be registered
 * before a clip sends it.
 */
#include "platform/engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

using namespace engine;

namespace {

struct Popup : Behaviour {
    int shown = 0;
    void Shown() { ++shown; }
};

class AnimationTest : public ::testing::Test {
protected:
    Ref<Animation> animation;
    Ref<Popup> popup;
    HeadlessDriver driver;

    // Runs once, before the first SetUp, so the registration has to outlast the Runtime::Reset of
    // each test.
    static void SetUpTestSuite() { AnimationEventRegistry::Register<Popup>("Shown", &Popup::Shown); }
    void SetUp() override {
        Runtime::Reset();
        auto object = GameObject::Create("popup");
        animation = object->AddComponent<Animation>();
        popup = object->AddComponent<Popup>();
        AnimationClip open{"Open", 0.5f, WrapMode::Once, {}};
        open.events.push_back({0.25f, "Shown", "", 0.0f, 0});
        animation->AddClip(open);
        animation->AddClip({"Pulse", 1.0f, WrapMode::Loop, {{0.5f, "Shown", "", 0.0f, 0}}});
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        Runtime::Reset();
    }
};

} // namespace

TEST_F(AnimationTest, AClipPlayedOnceFiresItsEventAndStopsAtItsEnd) {
    ASSERT_TRUE(animation->Play("Open"));
    EXPECT_TRUE(animation->IsPlaying("Open"));
    // Twenty frames of 1/60 s are 0.33 s, two thirds of the 0.5-s clip; twenty more pass its end.
    driver.RunFrames(20);
    EXPECT_EQ(popup->shown, 1);
    EXPECT_GT((*animation)["Open"]->normalizedTime(), 0.6f);
    driver.RunFrames(20);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(popup->shown, 1);
}

TEST_F(AnimationTest, ALoopingClipFiresOncePerLoopAndPlayReplacesTheCurrentClip) {
    animation->Play("Open");
    animation->Play("Pulse");
    EXPECT_FALSE(animation->IsPlaying("Open"));
    // Three seconds cross the event at 0.5, 1.5 and 2.5; Open was replaced before a frame ran, so
    // it adds none.
    driver.RunFrames(60 * 3);
    EXPECT_EQ(popup->shown, 3);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, WhilePausedAScreenDrivesTheClipInRealTimeAndSamples) {
    Time::SetTimeScale(0.0f);
    animation->Play("Open");
    driver.RunFrames(30);
    EXPECT_FLOAT_EQ((*animation)["Open"]->time, 0.0f); // scaled time stands still
    AnimationState* state = (*animation)["Open"];
    for (int frame = 0; frame < 30; ++frame) {
        // Each pass adds (1/60) / 0.5 = 1/30, so thirty passes reach the end.
        state->SetNormalizedTime(state->normalizedTime() + Time::unscaledDeltaTime() / state->length);
        animation->Sample();
        driver.RunFrames(1);
    }
    EXPECT_EQ(popup->shown, 1);
    EXPECT_FALSE(animation->Play("Close"));
}
