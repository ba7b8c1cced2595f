/*
 * Checks ScriptedInput from text to game state. The first tests parse scripts in the text and JSON
 * forms and look at the three event lists it keeps, for touches, keys and pointer; a large table
 * then pins the error for each kind of bad script. The playback tests hand a script to Input, step
 * a HeadlessDriver one frame at a time and read the state after each frame. Several of them rest
 * on one rule: a button, key or finger goes down or up at most once a frame, so a press shorter
 * than a frame is still seen.
 */
#include "platform/engine/input/ScriptedInput.h"

#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/ui/WidgetFixture.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine::test {
namespace {

using ScriptedInputTest = WidgetTest;
using Kind = TouchEvent::Kind;

// Comment and blank lines give no events. A tap gives a down and an up; a drag gives a down, 60
// moves per second of its length and an up, so 0.05 s makes 3 moves.
TEST_F(ScriptedInputTest, TheTextFormReadsEventsAndExpandsTapsAndDrags) {
    auto script = ScriptedInput::Parse("# a tap and a drag\n"
                                       "0.5 tap 0 100 200\n"
                                       "\n"
                                       "1.0 drag 1 0 0 30 0 0.05\n",
                                       "script.txt");

    const std::vector<TouchEvent>& events = script->events();
    ASSERT_EQ(events.size(), 2u + 1u + 3u + 1u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[0].position, Vector2(100.0f, 200.0f));
    EXPECT_EQ(events[1].kind, Kind::Up);
    EXPECT_EQ(events[2].fingerId, 1);
    // Index 5 is the third move: two tap events and the drag's down come before the moves at 3, 4
    // and 5.
    EXPECT_EQ(events[5].position, Vector2(30.0f, 0.0f)); // the last move reaches the end
    EXPECT_EQ(events[6].kind, Kind::Up);
    EXPECT_DOUBLE_EQ(events[6].time, 1.05);
}

// Lines have to be in order of their start times, but the events they expand to overlap, so the
// parser has to merge them by time.
TEST_F(ScriptedInputTest, LinesOfOtherFingersMayStartWhileADragRuns) {
    // the stick is dragged for a second; another finger turns and a key is pressed meanwhile
    auto script = ScriptedInput::Parse("0 drag 0 0 0 60 0 1\n"
                                       "0.5 drag 1 600 300 700 300 0.1\n"
                                       "0.55 keypress E\n",
                                       "script.txt");

    const std::vector<TouchEvent>& events = script->events();
    // The long drag gives 60 moves in its second and the short one 6 in its 0.1 s.
    ASSERT_EQ(events.size(), (1u + 60u + 1u) + (1u + 6u + 1u));
    for (size_t i = 1; i < events.size(); ++i) {
        EXPECT_LE(events[i - 1].time, events[i].time) << "event " << i;
    }
    // Finds the down of the second finger. Stepping back one from it is valid because the stick's
    // own down at time 0 comes earlier.
    const auto second =
        std::find_if(events.begin(), events.end(), [](const TouchEvent& e) { return e.fingerId == 1; });
    ASSERT_NE(second, events.end());
    EXPECT_DOUBLE_EQ(second->time, 0.5);
    EXPECT_EQ((second - 1)->fingerId, 0) << "the stick's moves before it stay";
    EXPECT_EQ(events.back().fingerId, 0) << "the stick lifts last";
    // Keys are kept in their own list; one keypress line makes a down and an up there.
    ASSERT_EQ(script->keyEvents().size(), 2u);
    EXPECT_DOUBLE_EQ(script->keyEvents()[0].time, 0.55);
}

// Here the events sit in an object under "events"; other tests pass the bare array, which is read
// as well. Cancel is its own kind and ends the touch without an up.
TEST_F(ScriptedInputTest, TheJsonFormReadsTheSameEvents) {
    auto script = ScriptedInput::Parse(R"({"events": [
        {"time": 0.1, "type": "down", "finger": 2, "x": 5, "y": 6},
        {"time": 0.2, "type": "move", "finger": 2, "x": 7, "y": 8},
        {"time": 0.3, "type": "cancel", "finger": 2, "x": 7, "y": 8}]})",
                                       "script.json");

    ASSERT_EQ(script->events().size(), 3u);
    EXPECT_EQ(script->events()[1].kind, Kind::Move);
    EXPECT_EQ(script->events()[2].kind, Kind::Cancel);
    EXPECT_EQ(script->events()[2].fingerId, 2);
}

TEST_F(ScriptedInputTest, ABadScriptIsRefusedNamingTheFileAndTheLine) {
    struct Row {
        const char* name;
        const char* text;
        const char* message;
    } rows[] = {
        {"unknown type", "0 down 0 1 1\n0.1 poke 0 1 1\n", "in.txt:2: unknown event type 'poke'"},
        {"missing number", "0 down 0 1\n", "in.txt:1: expected 2 numbers"},
        {"time is a word", "soon down 0 1 1\n", "in.txt:1: expected a time in seconds, found 'soon'"},
        {"negative time", "-1 down 0 1 1\n", "in.txt:1: time must be a number of seconds from 0 to 1000000"},
        {"time past the longest run", "1e308 down 0 1 1\n",
         "in.txt:1: time must be a number of seconds from 0"},
        {"JSON time past the longest run",
         "[{\"time\": 1e300, \"type\": \"down\", \"finger\": 0, \"x\": 1, \"y\": 1}]",
         "in.txt: event 0: time must be a number of seconds from 0"},
        {"place far off the screen", "0 down 0 1e308 1\n",
         "in.txt:1: a place must be two numbers of pixels from -100000 to 100000"},
        {"drag ending far off", "0 drag 0 1 1 2 -1e9 1\n", "in.txt:1: a place must be two numbers of pixels"},
        {"pointer move too far", "0 pointermove 1e12 0\n",
         "in.txt:1: a pointermove must be two numbers of pixels"},
        {"fractional finger", "0 down 0.5 1 1\n", "in.txt:1: finger must be a whole number"},
        {"extra word", "0 down 0 1 1 now\n", "in.txt:1: unexpected 'now'"},
        {"out of time order", "1 down 0 1 1\n0.5 up 0 1 1\n", "in.txt:2: time 0.500000 is before"},
        {"a finger pressed again during its own drag", "0 drag 0 1 1 2 2 1\n0.5 down 0 1 1\n",
         "in.txt:2: finger 0 goes down while it is already down"},
        {"up without down", "\n\n0 up 3 1 1\n", "in.txt:3: finger 3 is not down"},
        {"down twice", "0 down 0 1 1\n0.1 down 0 1 1\n",
         "in.txt:2: finger 0 goes down while it is already down"},
        {"bad drag", "0 drag 0 1 1 2 2 0\n", "in.txt:1: drag duration must be a number of seconds > 0"},
        {"endless drag", "0 down 1 1 1\n0 drag 0 1 1 2 2 1e300\n",
         "in.txt:2: drag duration must be a number"},
        {"drag past a minute", "0 drag 0 1 1 2 2 60.5\n", "in.txt:1: drag duration must be a number"},
        {"JSON endless drag",
         "[{\"time\": 0, \"type\": \"drag\", \"finger\": 0, \"x\": 1, \"y\": 1, \"x1\": 2, \"y1\": 2, "
         "\"duration\": 1e9}]",
         "in.txt: event 0: drag duration must be a number"},
        {"JSON number past the double range", "[{\"time\": 1e400}]", "in.txt: /0/time: not valid JSON"},
        {"broken JSON", "{\"events\": [\n{\"time\": 0,,}]}", "in.txt:2: not valid JSON"},
        {"JSON field missing", "[{\"time\": 0, \"type\": \"down\", \"finger\": 0, \"x\": 1}]",
         "in.txt: event 0: 'y' must be a number"},
        {"unknown key", "0 keydown Hyper\n", "in.txt:1: no key is called 'Hyper'"},
        {"key without a name", "0 keydown  \n", "in.txt:1: expected a key name after 'keydown'"},
        {"key up while not down", "0 keyup E\n", "in.txt:1: key 'E' goes up while it is not down"},
        {"key down twice", "0 keydown E\n1 keydown E\n",
         "in.txt:2: key 'E' goes down while it is already down"},
        {"key out of time order", "1 keypress E\n0.5 down 0 1 1\n", "in.txt:2: time 0.500000 is before"},
        {"JSON key without a name", "[{\"time\": 0, \"type\": \"keyup\"}]",
         "in.txt: event 0: 'key' must be a key name"},
        {"unknown pointer button", "0 pointerdown middle\n",
         "in.txt:1: no pointer button is called 'middle' (primary or secondary)"},
        {"pointer button missing", "0 pointerup\n", "in.txt:1: expected a pointer button after 'pointerup'"},
        {"pointer up while not down", "0 pointerup secondary\n",
         "in.txt:1: pointer button secondary goes up while it is not down"},
        {"pointer down twice", "0 pointerdown primary\n1 pointerdown primary\n",
         "in.txt:2: pointer button primary goes down while it is already down"},
        {"pointer move short", "0 pointermove 3\n", "in.txt:1: pointermove needs two numbers of pixels"},
        {"pointer move extra word", "0 pointermove 3 4 5\n", "in.txt:1: unexpected '5'"},
        {"pointer out of time order", "1 pointermove 1 1\n0.5 keypress E\n",
         "in.txt:2: time 0.500000 is before"},
        {"JSON pointer without a button", "[{\"time\": 0, \"type\": \"pointerdown\"}]",
         "in.txt: event 0: 'button' must be a pointer button"},
        {"JSON pointer move without y", "[{\"time\": 0, \"type\": \"pointermove\", \"x\": 1}]",
         "in.txt: event 0: 'y' must be a number"},
    };
    // Messages are compared as substrings, which lets rows leave out the tail of a long message.
    // An error of another type is not caught here and fails the test.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            ScriptedInput::Parse(row.text, "in.txt");
            ADD_FAILURE() << "accepted";
        } catch (const ScriptedInputError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(row.message));
        }
    }
}

// Each line makes 3,602 events: 55 lines give 198,110 and the 56th brings 201,712, past the limit
// of 200,000.
TEST_F(ScriptedInputTest, AScriptPastTheEventLimitIsRefusedAtTheLineThatCrossesIt) {
    // A minute's drag is a down, 3,600 moves and an up: the 56th crosses the limit.
    std::string text;
    for (int line = 0; line < 60; ++line) {
        // Starts are 61 s apart, so the finger has lifted at 60 s before the next line presses it.
        // Closer lines would be refused for a finger already down before the limit is reached.
        text += std::to_string(line * 61) + " drag 0 1 1 2 2 60\n";
    }
    try {
        ScriptedInput::Parse(text, "in.txt");
        ADD_FAILURE() << "accepted";
    } catch (const ScriptedInputError& error) {
        EXPECT_THAT(error.what(),
                    ::testing::HasSubstr("in.txt:56: the script holds more than 200000 events"));
    }
}

// /dev/zero never ends and reports no useful size, so the loader has to stop by counting what it
// reads. The other file is one byte over the limit, which checks the exact edge.
TEST_F(ScriptedInputTest, AFilePastTheSizeLimitIsRefusedWithoutReadingItAll) {
    testing_support::ScratchFolder folder;
    const std::string big = folder.File("big.txt");
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before LoadFile opens the file. As the text is one long comment line, its size is the one
    // thing to refuse.
    std::ofstream(big) << std::string(ScriptedInput::MaxFileBytes + 1, '#');
    for (const std::string& path : {big, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        try {
            ScriptedInput::LoadFile(path);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptedInputError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(path + ": is larger than 16 MiB"));
        }
    }
}

TEST_F(ScriptedInputTest, AFileIsLoadedByPathAndAMissingOneNamesThePath) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder.File("touches.txt");
    std::ofstream(file) << "0 tap 0 1 2\n";

    EXPECT_EQ(ScriptedInput::LoadFile(file.string())->events().size(), 2u);
    std::filesystem::remove(file);
    // The inner catch checks the message and throws the error on, so that EXPECT_THROW can still
    // check its type. Without the rethrow the outer check would see no exception.
    EXPECT_THROW(
        {
            try {
                ScriptedInput::LoadFile(file.string());
            } catch (const ScriptedInputError& error) {
                EXPECT_THAT(error.what(), ::testing::HasSubstr(file.string() + ": cannot be opened"));
                throw;
            }
        },
        ScriptedInputError);
    EXPECT_THROW(ScriptedInput::LoadFile(folder.Path().string()), ScriptedInputError) << "a folder";
}

// The tap's down and up both fall at 0.01, within the first frame. The up is held over to the
// second frame, so a game that looks once a frame sees Began and then Ended.
TEST_F(ScriptedInputTest, PlayedBackTouchesChangePhaseOnceAFrameSoATapIsNotLost) {
    Input::SetSource(ScriptedInput::Parse("0.01 tap 0 10 10\n"
                                          "0.05 down 1 0 0\n"
                                          "0.06 move 1 4 0\n"
                                          "0.065 move 1 6 0\n",
                                          "script.txt"));
    HeadlessDriver driver(0.02);
    std::vector<std::vector<TouchPhase>> phases;
    std::vector<Vector2> fingerOneDelta;
    for (int frame = 0; frame < 5; ++frame) {
        driver.RunFrames(1);
        std::vector<TouchPhase> now;
        for (const Touch& touch : Input::touches()) {
            now.push_back(touch.phase);
            // Finger 1 is present from the third frame on, so three deltas are collected over the
            // five frames.
            if (touch.fingerId == 1) {
                fingerOneDelta.push_back(touch.deltaPosition);
            }
        }
        phases.push_back(now);
    }

    using P = TouchPhase;
    // frames end at 0.02, 0.04, 0.06, 0.08, 0.10 s
    EXPECT_THAT(phases, ::testing::ElementsAre(std::vector<P>{P::Began}, std::vector<P>{P::Ended},
                                               std::vector<P>{P::Began}, std::vector<P>{P::Moved},
                                               std::vector<P>{P::Stationary}));
    // In its first frame the finger reports Began with no movement. Both moves, to 4 and then to
    // 6, show up together in the fourth frame as one delta of 6, and with nothing left to play the
    // finger then rests.
    EXPECT_THAT(fingerOneDelta,
                ::testing::ElementsAre(Vector2::zero(), Vector2(6.0f, 0.0f), Vector2::zero()));
}

// A key name may hold a space, so the text form has to take the whole rest of the line as the
// name. The tap between the key lines lands in the touch list and leaves the key indices alone.
TEST_F(ScriptedInputTest, KeyLinesReadInBothFormsAndAPressIsDownThenUp) {
    auto text = ScriptedInput::Parse("0.5 keydown Left Ctrl\n"
                                     "0.6 keyup Left Ctrl\n"
                                     "0.7 tap 0 1 1\n"
                                     "1.0 keypress E\n",
                                     "script.txt");
    auto json = ScriptedInput::Parse(R"([{"time": 0.5, "type": "keydown", "key": "Left Ctrl"},
        {"time": 0.6, "type": "keyup", "key": "Left Ctrl"},
        {"time": 0.7, "type": "tap", "finger": 0, "x": 1, "y": 1},
        {"time": 1.0, "type": "keypress", "key": "E"}])",
                                     "script.json");
    for (const auto& script : {text, json}) {
        const std::vector<KeyEvent>& keys = script->keyEvents();
        ASSERT_EQ(keys.size(), 4u);
        EXPECT_EQ(keys[0].key, "Left Ctrl");
        EXPECT_TRUE(keys[0].down);
        EXPECT_FALSE(keys[1].down);
        EXPECT_EQ(keys[2].key, "E");
        EXPECT_TRUE(keys[2].down);
        EXPECT_FALSE(keys[3].down);
        // A keypress has no length of its own: its up carries the same time as its down, and
        // playback spreads the two over frames.
        EXPECT_DOUBLE_EQ(keys[3].time, 1.0);
        EXPECT_EQ(script->events().size(), 2u); // the tap
    }
}

// Jump has two keys, and what counts is whether any of them is held. Return going down in the
// fourth frame gives no second jumpDown, and Space going up in the fifth gives no jumpUp, since
// Return still holds the button until the sixth.
TEST_F(ScriptedInputTest, PlayedBackKeysChangeOnceAFrameAndHoldTheirButtons) {
    Input::SetButtons({{"Jump", {"Space", "Return"}}});
    Input::SetSource(ScriptedInput::Parse("0.01 keypress E\n"
                                          "0.05 keydown Space\n"
                                          "0.07 keydown Return\n"
                                          "0.09 keyup Space\n"
                                          "0.11 keyup Return\n",
                                          "script.txt"));
    HeadlessDriver driver(0.02);
    // One row of readings per frame; the field order is that of the columns in the expected table
    // below.
    struct Frame {
        bool e, eDown, eUp, jump, jumpDown, jumpUp;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> frames;
    for (int frame = 0; frame < 6; ++frame) {
        driver.RunFrames(1);
        // Read after the frame has run, as the down and up readings hold for one frame and would
        // be lost after the next.
        frames.push_back({Input::GetKey("E"), Input::GetKeyDown("E"), Input::GetKeyUp("E"),
                          Input::GetButton("Jump"), Input::GetButtonDown("Jump"),
                          Input::GetButtonUp("Jump")});
    }
    // frames end at 0.02, 0.04, ... 0.12 s; the button is held while either key is
    const std::vector<Frame> expected = {
        {true, true, false, false, false, false},  {false, false, true, false, false, false},
        {false, false, false, true, true, false},  {false, false, false, true, false, false},
        {false, false, false, true, false, false}, {false, false, false, false, false, true},
    };
    // The index in the trace is the frame, counted from 0. Both lists have six rows, which the
    // indexing relies on.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(frames[i] == expected[i]);
    }
}

// Asking for an unknown name is not an error but reads as false, and a game may ask in every
// frame, so a second question about the same name must not log again.
TEST_F(ScriptedInputTest, AnUnknownKeyOrButtonReadsAsNotHeldAndIsReportedOnce) {
    // Has to exist before the first query, or the single report would be missed.
    LogCapture log;
    EXPECT_FALSE(Input::GetKey("Hyper"));
    EXPECT_FALSE(Input::GetKey("Hyper"));
    EXPECT_FALSE(Input::GetButton("Fly"));
    int reports = 0;
    for (const LogCapture::Line& line : log.Lines()) {
        // Counts lines by the quoted name, so the report about "Fly" is not mixed in.
        reports += line.message.find("\"Hyper\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains("no button is called \"Fly\""));
}

// A pointer move carries a distance and not a place, so negative and fractional numbers are valid.
// Pointer lines go to a list of their own and must leave the touch list empty.
TEST_F(ScriptedInputTest, PointerLinesReadInBothForms) {
    auto text = ScriptedInput::Parse("0.5 pointerdown secondary\n"
                                     "0.6 pointermove 4 -2.5\n"
                                     "0.7 pointerup secondary\n",
                                     "script.txt");
    auto json = ScriptedInput::Parse(R"([{"time": 0.5, "type": "pointerdown", "button": "secondary"},
        {"time": 0.6, "type": "pointermove", "x": 4, "y": -2.5},
        {"time": 0.7, "type": "pointerup", "button": "secondary"}])",
                                     "script.json");
    using PK = PointerEvent::Kind;
    for (const auto& script : {text, json}) {
        const std::vector<PointerEvent>& pointer = script->pointerEvents();
        ASSERT_EQ(pointer.size(), 3u);
        EXPECT_EQ(pointer[0].kind, PK::Down);
        EXPECT_EQ(pointer[0].button, PointerButton::Secondary);
        EXPECT_EQ(pointer[1].kind, PK::Move);
        EXPECT_EQ(pointer[1].delta, Vector2(4.0f, -2.5f));
        EXPECT_EQ(pointer[2].kind, PK::Up);
        EXPECT_DOUBLE_EQ(pointer[2].time, 0.7);
        EXPECT_TRUE(script->events().empty());
    }
}

// Buttons and movement are treated differently: button changes are spread out to one a frame,
// while the moves due in a frame are added up.
TEST_F(ScriptedInputTest, PlayedBackPointerButtonsChangeOnceAFrameAndMovesSumOverTheFrame) {
    Input::SetSource(ScriptedInput::Parse("0.01 pointerdown primary\n"
                                          "0.015 pointerup primary\n"
                                          "0.021 pointermove 3 1\n"
                                          "0.03 pointermove 2 -4\n"
                                          "0.05 pointerdown secondary\n"
                                          "0.09 pointerup secondary\n",
                                          "script.txt"));
    HeadlessDriver driver(0.02);
    // The readings of one frame, with x and y as the "Mouse X" and "Mouse Y" axes.
    struct Frame {
        bool primary, primaryDown, primaryUp, secondary;
        float x, y;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> frames;
    for (int frame = 0; frame < 5; ++frame) {
        driver.RunFrames(1);
        frames.push_back({Input::GetPointerButton(PointerButton::Primary),
                          Input::GetPointerButtonDown(PointerButton::Primary),
                          Input::GetPointerButtonUp(PointerButton::Primary),
                          Input::GetPointerButton(PointerButton::Secondary), Input::GetAxis("Mouse X"),
                          Input::GetAxis("Mouse Y")});
    }
    // frames end at 0.02, 0.04, ... 0.10 s; a click within one frame is down, then up a frame later
    const std::vector<Frame> expected = {
        {true, true, false, false, 0, 0},   {false, false, true, false, 5, -3},
        {false, false, false, true, 0, 0},  {false, false, false, true, 0, 0},
        {false, false, false, false, 0, 0},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(frames[i] == expected[i]);
    }
}

// An unknown axis is treated like an unknown key: it reads as zero and is logged on the first
// query alone.
TEST_F(ScriptedInputTest, AnUnknownAxisReadsZeroAndIsReportedOnceAndResetFreesThePointer) {
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    int reports = 0;
    for (const LogCapture::Line& line : log.Lines()) {
        reports += line.message.find("no axis is called \"Mouse ScrollWheel\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);

    // The defaults are checked first, so that the values after Reset can be seen to be the same
    // ones.
    EXPECT_FALSE(Input::pointerLocked());
    EXPECT_TRUE(Input::pointerVisible());
    Input::SetPointerLocked(true);
    Input::SetPointerVisible(false);
    EXPECT_TRUE(Input::pointerLocked());
    // Reset has to undo both settings, or a locked or hidden pointer would carry over into
    // whatever uses Input next.
    Input::Reset();
    EXPECT_FALSE(Input::pointerLocked());
    EXPECT_TRUE(Input::pointerVisible());
}

} // namespace
} // namespace engine::test
