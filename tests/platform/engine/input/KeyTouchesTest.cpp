/*
 * Checks how KeyTouchInput turns scripted keys into touches: stick keys steer one finger, a button
 * key holds another, and the script's own touches pass through. Poll adds the touches due by a
 * given time, and PollKeys still hands out the same keys afterwards.
 */
#include "platform/engine/input/KeyTouches.h"

#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/system/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

using Kind = TouchEvent::Kind;

// A stick at (200, 150) of radius 100 and a fire button at (1000, 300) on 1280 x 720, on a
// screen twice that size.
class KeyTouchesTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(2560, 1440); }
    // The screen size is shared state, so it is put back for tests that run later.
    void TearDown() override { Screen::SetSize(1280, 720); }

    static KeyTouchTable Table() {
        return KeyTouchTable::Parse(
            R"({"referenceWidth":1280,"referenceHeight":720,
                "sticks":[{"name":"move","x":200,"y":150,"radius":100,"up":"W","down":"S","left":"A","right":"D"}],
                "buttons":[{"name":"fire","key":"F","x":1000,"y":300}],"look":{"x":900,"y":400,"mouseButton":"right"}})",
            "keys.json");
    }
    static KeyTouchInput Scripted(const char* script) {
        return KeyTouchInput(ScriptedInput::Parse(script, "script.txt"), Table());
    }
};

constexpr int32_t Stick = KeyTouchInput::FirstFinger;
// Finger ids follow the table, the stick first and then the button.
constexpr int32_t Fire = KeyTouchInput::FirstFinger + 1;

void ExpectEvent(const TouchEvent& e, int32_t finger, Kind kind, float x, float y) {
    EXPECT_EQ(e.fingerId, finger);
    EXPECT_EQ(e.kind, kind);
    EXPECT_NEAR(e.position.x, x, 0.01f);
    EXPECT_NEAR(e.position.y, y, 0.01f);
}

// On the doubled screen the stick's centre is (400, 300) and its reach 200. W presses at the
// centre and then pushes to (400, 500), so one key gives two touches.
TEST_F(KeyTouchesTest, ScriptedStickKeysPushOneFingerAndButtonKeysHoldOneBesideTheScriptsOwn) {
    KeyTouchInput input = Scripted("0.1 keydown W\n"
                                   "0.2 keydown D\n"
                                   "0.25 down 0 10 10\n"
                                   "0.3 keyup W\n"
                                   "0.4 keyup D\n"
                                   "0.5 keydown F\n"
                                   "0.6 keyup F\n");
    std::vector<TouchEvent> touches;
    input.Poll(0.15, touches);
    ASSERT_EQ(touches.size(), 2u) << "only what is due";
    ExpectEvent(touches[0], Stick, Kind::Down, 400, 300);
    ExpectEvent(touches[1], Stick, Kind::Move, 400, 500);
    // Poll appends, so the two earlier touches are still in front and the count goes from 2 to 8.
    input.Poll(1.0, touches);
    ASSERT_EQ(touches.size(), 8u);
    // Two keys at once keep the reach at 200 instead of adding up: 200 / sqrt(2) is about 141.4
    // each way. Letting go of W leaves D alone at (600, 300), and the finger lifts back at the
    // centre.
    const float diagonal = 200.0f / std::sqrt(2.0f);
    ExpectEvent(touches[2], Stick, Kind::Move, 400 + diagonal, 300 + diagonal);
    ExpectEvent(touches[3], 0, Kind::Down, 10, 10);
    ExpectEvent(touches[4], Stick, Kind::Move, 600, 300);
    ExpectEvent(touches[5], Stick, Kind::Up, 400, 300);
    ExpectEvent(touches[6], Fire, Kind::Down, 2000, 600);
    ExpectEvent(touches[7], Fire, Kind::Up, 2000, 600);

    std::vector<KeyEvent> keys;
    input.PollKeys(1.0, keys);
    ASSERT_EQ(keys.size(), 6u) << "the keys still reach the key state";
    EXPECT_EQ(keys[1].key, "D");
    EXPECT_TRUE(keys[1].down);
}

// K and the arrow key Up are real keys but not in the table, where "up" is bound to W. S alone
// moves the finger, down to 300 - 200 = 100, yet the four key events are still delivered.
TEST_F(KeyTouchesTest, KeysTheTableDoesNotNameTouchNothing) {
    KeyTouchInput input = Scripted("0.1 keydown K\n"
                                   "0.2 keyup K\n"
                                   "0.3 keydown S\n"
                                   "0.4 keydown Up\n");
    std::vector<TouchEvent> touches;
    input.Poll(1.0, touches);
    ASSERT_EQ(touches.size(), 2u);
    ExpectEvent(touches[0], Stick, Kind::Down, 400, 300);
    ExpectEvent(touches[1], Stick, Kind::Move, 400, 100);
    std::vector<KeyEvent> keys;
    input.PollKeys(1.0, keys);
    EXPECT_EQ(keys.size(), 4u);
}

} // namespace
} // namespace engine
