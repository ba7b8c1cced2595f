#pragma once

#include "platform/engine/input/Touch.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A scripted input file that cannot be read; the message names the file and the line (or, in
// JSON, the line of a syntax error or the index of the bad event).
class ScriptedInputError : public std::runtime_error {
public:
    explicit ScriptedInputError(const std::string& what) : std::runtime_error(what) {}
};

// A list of timed finger, key and pointer events played back as touches, keys and the pointer (headless runs,
// tests, the game's --input FILE option). Times are seconds of real time since the source was installed.
//
// Text form, one event a line; blank lines and lines starting with '#' are skipped:
//   <seconds> down|move|up|cancel <finger> <x> <y>
//   <seconds> tap <finger> <x> <y>                    down, then up (the up lands a frame later)
//   <seconds> drag <finger> <x0> <y0> <x1> <y1> <duration>   down, moves every 1/60 s, up
//   <seconds> keydown|keyup <key>                     a key by its name ("E", "Left Ctrl")
//   <seconds> keypress <key>                          down, then up (the up lands a frame later)
//   <seconds> pointerdown|pointerup primary|secondary a pointer button
//   <seconds> pointermove <dx> <dy>                   the pointer moves, in pixels (y up)
// JSON form: {"events": [{"time": 0.5, "type": "down", "finger": 0, "x": 100, "y": 200}, ...]}
// (or the bare array), with the same types; a key event has "key" in place of the finger and
// the point, a pointer button event "button", a pointer move "x" and "y" (the movement).
// Lines must come in the order of their start times; a line may start while an earlier line's
// drag still runs (another finger turns while the stick is held), the events merged in time
// order. Each finger goes down before it moves or lifts and lifts
// before it goes down again, and each key and pointer button goes down before it goes up and up
// before it goes down again; anything else, or a key name the engine does not know, is an error naming where
// it is.
//
// Limits (an error naming the file and the line): a file of at most `MaxFileBytes`, at most
// `MaxEvents` events once taps, presses and drags are expanded (a drag moves once a frame, 1/60 s),
// drags of at most `MaxDragSeconds`, times from 0 to `MaxSeconds` and places and movements within
// `MaxPixels` of the origin; every number is finite.
class ScriptedInput : public InputSource {
public:
    static constexpr size_t MaxFileBytes = size_t{16} << 20;
    static constexpr size_t MaxEvents = 200'000; // about an hour of one drag every frame
    static constexpr double MaxDragSeconds = 60.0;
    static constexpr double MaxSeconds = 1'000'000.0; // the game's longest run
    static constexpr double MaxPixels = 100'000.0;

    explicit ScriptedInput(std::vector<TouchEvent> events, std::vector<KeyEvent> keys = {},
                           std::vector<PointerEvent> pointer = {});

    // Reads the text or the JSON form (JSON when the first non-blank character is '{' or '[').
    static std::shared_ptr<ScriptedInput> LoadFile(const std::string& path);
    // `sourceName` names the text in error messages.
    static std::shared_ptr<ScriptedInput> Parse(std::string_view text, const std::string& sourceName);

    void Poll(double now, std::vector<TouchEvent>& into) override;
    void PollKeys(double now, std::vector<KeyEvent>& into) override;
    void PollPointer(double now, std::vector<PointerEvent>& into) override;

    const std::vector<TouchEvent>& events() const { return script; }
    const std::vector<KeyEvent>& keyEvents() const { return keyScript; }
    const std::vector<PointerEvent>& pointerEvents() const { return pointerScript; }
    // Every event has been handed out.
    bool finished() const {
        return next >= script.size() && nextKey >= keyScript.size() && nextPointer >= pointerScript.size();
    }

private:
    std::vector<TouchEvent> script;
    std::vector<KeyEvent> keyScript;
    std::vector<PointerEvent> pointerScript;
    size_t next = 0;
    size_t nextKey = 0;
    size_t nextPointer = 0;
};

} // namespace engine
