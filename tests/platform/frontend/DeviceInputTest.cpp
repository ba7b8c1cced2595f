/*
 * Feeds hand-built SDL key and mouse events to a DeviceInput and checks what it hands out. Handle
 * takes the events in order, and the results come back through three separate polls: Poll for
 * touches, PollPointer for the pointer and PollKeys for key states. Expected positions run up from
 * the window's lower edge, while SDL counts y down from the top, so mouse heights are flipped on
 * the way. The last two tests send no events: one holds the engine's key names against SDL's, the
 * other looks through the shipped key table.
 */
#include "platform/frontend/DeviceInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

// Points are in reference pixels with y running up, so the back button at 670 of 720 lies near the
// top. The order of the entries matters to the tests: fingers are numbered through the sticks
// first, then the buttons, which makes "move" FirstTableFinger, "fire" that plus 1 and "back" that
// plus 2.
KeyTouchTable SmallTable() {
    KeyTouchTable table;
    table.reference = {1280.0f, 720.0f};
    table.sticks.push_back({"move", {200.0f, 180.0f}, 90.0f, "W", "S", "A", "D"});
    table.buttons.push_back({"fire", "F", {1140.0f, 230.0f}});
    table.buttons.push_back({"back", "Escape", {50.0f, 670.0f}});
    table.look = {960.0f, 400.0f};
    return table;
}

// The event starts zeroed, so SDL's repeat field stays 0 even when a test sends the same press
// twice.
SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

// SDL_Event is a union, so the fields filled must belong to the type sent. The motion's own mask
// of held buttons stays 0, which leaves the earlier press event as the only sign that a drag is
// going on.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y, int dx = 0, int dy = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.xrel = dx;
        event.motion.yrel = dy;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

struct Expected {
    TouchEvent::Kind kind;
    int32_t finger;
    Vector2 position;
};

// A window of half the reference size: every table point is halved.
class DeviceInputTest : public ::testing::Test {
protected:
    DeviceInputTest() : input(SmallTable()) { input.SetWindowSize(640, 360); }
    // Polls once and compares the touches in order, so an extra or missing event fails as surely
    // as a wrong one. The size check has to end the helper before the loop, which indexes both
    // lists.
    void Expect(const std::vector<Expected>& expected) {
        std::vector<TouchEvent> got;
        input.Poll(1.0, got);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].kind, expected[i].kind);
            EXPECT_EQ(got[i].fingerId, expected[i].finger);
            EXPECT_NEAR(got[i].position.x, expected[i].position.x, 1e-3f);
            EXPECT_NEAR(got[i].position.y, expected[i].position.y, 1e-3f);
        }
    }
    DeviceInput input;
};

TEST_F(DeviceInputTest, StickKeysPushOneFingerFromTheSticksCentreAndLiftItWhenAllAreUp) {
    const int32_t stick = DeviceInput::FirstTableFinger;
    // The centre (200, 180) and radius 90 halve to (100, 90) and 45. This first press makes two
    // touches, a Down at the centre and a Move to y 90 + 45 = 135, so four key events end up as
    // five touches.
    input.Handle(Key(SDLK_w, true));
    input.Handle(Key(SDLK_d, true));
    input.Handle(Key(SDLK_w, false));
    input.Handle(Key(SDLK_d, false));
    // Two keys together must not push further than one: each axis moves 45 x 0.7071 = 31.8, which
    // keeps the finger on the circle of radius 45.
    const float diagonal = 45.0f * 0.70710678f;
    Expect({{TouchEvent::Kind::Down, stick, {100.0f, 90.0f}},
            {TouchEvent::Kind::Move, stick, {100.0f, 135.0f}},
            {TouchEvent::Kind::Move, stick, {100.0f + diagonal, 90.0f + diagonal}},
            {TouchEvent::Kind::Move, stick, {145.0f, 90.0f}},
            {TouchEvent::Kind::Up, stick, {100.0f, 90.0f}}});
}

TEST_F(DeviceInputTest, ButtonKeysHoldAFingerOnTheirPointAndEscapeTapsTheBackButton) {
    const int32_t fire = DeviceInput::FirstTableFinger + 1;
    input.Handle(Key(SDLK_f, true));
    input.Handle(Key(SDLK_f, true)); // held: no second press
    input.Handle(Key(SDLK_ESCAPE, true));
    input.Handle(Key(SDLK_ESCAPE, false));
    input.Handle(Key(SDLK_f, false));
    input.Handle(Key(SDLK_z, true)); // not in the table
    // The two fingers overlap in time, as Escape is tapped while F is still held, so their numbers
    // have to keep them apart. Fire's (1140, 230) halves to (570, 115).
    Expect({{TouchEvent::Kind::Down, fire, {570.0f, 115.0f}},
            {TouchEvent::Kind::Down, fire + 1, {25.0f, 335.0f}},
            {TouchEvent::Kind::Up, fire + 1, {25.0f, 335.0f}},
            {TouchEvent::Kind::Up, fire, {570.0f, 115.0f}}});
}

TEST_F(DeviceInputTest, TheMouseIsAFingerAndTheLookButtonDragsAFingerOnTheLookPad) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    input.Handle(Mouse(SDL_MOUSEMOTION, 0, 30, 20));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 20));
    input.Handle(Mouse(SDL_MOUSEMOTION, 0, 40, 20)); // no button: nothing
    // The press is at (300, 300), but the look finger goes down on the table's look point, (960,
    // 400) halved to (480, 200). From there it follows the relative movement: 10 right and 5 up
    // lead to (490, 205).
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 300));
    input.Handle(Mouse(SDL_MOUSEMOTION, 0, 310, 295, 10, -5));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 310, 295));
    const int32_t mouse = DeviceInput::MouseFinger, look = DeviceInput::LookFinger;
    // Height 20 from the top of a 360 pixel window becomes 360 - 1 - 20 = 339 from the bottom.
    Expect({{TouchEvent::Kind::Down, mouse, {10.0f, 339.0f}},
            {TouchEvent::Kind::Move, mouse, {30.0f, 339.0f}},
            {TouchEvent::Kind::Up, mouse, {30.0f, 339.0f}},
            {TouchEvent::Kind::Down, look, {480.0f, 200.0f}},
            {TouchEvent::Kind::Move, look, {490.0f, 205.0f}},
            {TouchEvent::Kind::Up, look, {490.0f, 205.0f}}});
}

TEST_F(DeviceInputTest, TheMouseButtonsAndMovementAlsoReachThePointer) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 300));
    input.Handle(Mouse(SDL_MOUSEMOTION, 0, 310, 295, 10, -5));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 310, 295)); // not a pointer button
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 310, 295));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 310, 295));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 310, 295));
    std::vector<PointerEvent> pointer;
    input.PollPointer(1.0, pointer);
    using PK = PointerEvent::Kind;
    struct Seen {
        PK kind;
        PointerButton button;
    };
    // The button given for the Move is only a filler, as the loop below leaves a movement's button
    // uncompared. Six events were sent and five are expected, because the middle press drops out.
    const std::vector<Seen> expected = {{PK::Down, PointerButton::Secondary},
                                        {PK::Move, PointerButton::Primary},
                                        {PK::Down, PointerButton::Primary},
                                        {PK::Up, PointerButton::Secondary},
                                        {PK::Up, PointerButton::Primary}};
    ASSERT_EQ(pointer.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pointer[i].kind, expected[i].kind);
        if (expected[i].kind != PK::Move) {
            EXPECT_EQ(pointer[i].button, expected[i].button);
        }
    }
    EXPECT_EQ(pointer[1].delta, Vector2(10.0f, 5.0f)) << "window y runs down, the pointer's up";
    // Emptied first, so that whatever the list holds afterwards can only come from the second
    // poll.
    pointer.clear();
    input.PollPointer(2.0, pointer);
    EXPECT_TRUE(pointer.empty()) << "each event is handed out once";
}

TEST_F(DeviceInputTest, EveryKeyTheEngineKnowsReachesItsKeyStateTouchingOrNot) {
    input.Handle(Key(SDLK_e, true));       // touches nothing
    input.Handle(Key(SDLK_f, true));       // holds the fire finger
    input.Handle(Key(SDLK_LCTRL, true));   // a modifier
    input.Handle(Key(SDLK_KP_PLUS, true)); // the engine has no name for it
    input.Handle(Key(SDLK_f, false));
    std::vector<KeyEvent> keys;
    input.PollKeys(1.0, keys);
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].key, "E");
    EXPECT_EQ(keys[1].key, "F");
    EXPECT_EQ(keys[2].key, "Left Ctrl");
    EXPECT_EQ(keys[3].key, "F");
    EXPECT_TRUE(keys[0].down && keys[1].down && keys[2].down);
    EXPECT_FALSE(keys[3].down);
    // The touches are still there after PollKeys, since the two lists are drained separately. Only
    // F shows up here; E and Left Ctrl reached the key list alone.
    const int32_t fire = DeviceInput::FirstTableFinger + 1;
    Expect(
        {{TouchEvent::Kind::Down, fire, {570.0f, 115.0f}}, {TouchEvent::Kind::Up, fire, {570.0f, 115.0f}}});
}

TEST(DeviceKeyNamesTest, TheEnginesKeyNamesAreTheWindowSystemsOwn) {
    for (const char* name :
         {"A",     "Z",          "0",           "9",         "F1",         "F10",      "F12",
          "Space", "Return",     "Escape",      "Tab",       "Backspace",  "Delete",   "Insert",
          "Home",  "End",        "PageUp",      "PageDown",  "Up",         "Down",     "Left",
          "Right", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsKeyName(name));
        // The round trip from name to key code and back also catches a spelling SDL accepts but
        // does not use itself: "return" would be found, yet come back as "Return".
        EXPECT_STREQ(SDL_GetKeyName(SDL_GetKeyFromName(name)), name); // the name DeviceInput hands on
    }
}

TEST(KeyTouchTableTest, TheShippedTableHasEveryControlAPlayerExpects) {
    const KeyTouchTable table = KeyTouchTable::Load(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                    "Input" / "KeyboardTouches.json");
    ASSERT_FALSE(table.sticks.empty());
    for (const char* control :
         {"fire", "jump", "crouch", "reload", "weapon slot 1", "weapon slot 2", "grenade", "pause", "back"}) {
        EXPECT_TRUE(std::any_of(table.buttons.begin(), table.buttons.end(),
                                [&](const KeyTouchTable::Button& b) { return b.name == control; }))
            << control;
    }
    // SDL answers SDLK_UNKNOWN for a name it does not know, so a misspelt key in the JSON table is
    // caught here and named in the message.
    for (const std::string& key : table.KeyNames()) {
        EXPECT_NE(SDL_GetKeyFromName(key.c_str()), SDLK_UNKNOWN) << key;
    }
}

} // namespace
} // namespace engine
