#pragma once

#include "platform/engine/input/KeyTouchTable.h"
#include "platform/engine/input/Touch.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keys as fingers by a key table, on a screen of the given size: a stick's keys push one finger
// from the stick's centre (by its radius, towards the keys held) and lift it when none is held;
// a button's key holds a finger on its point. Fingers are numbered from `firstFinger`: the
// sticks, then the buttons, in table order. Key names match the table's whatever their case.
class KeyTouches {
public:
    KeyTouches(KeyTouchTable table, int32_t firstFinger);

    void SetScreenSize(int width, int height);
    // A key went down or up at `time`: appends the finger events it makes (none for a key the
    // table does not name, or one already in that state).
    void OnKey(std::string_view key, bool down, double time, std::vector<TouchEvent>& into);
    // A point of the table's reference screen on this screen.
    Vector2 Scaled(const Vector2& reference) const;

    const KeyTouchTable& table() const { return keys; }

private:
    bool Held(const std::string& key) const;
    void UpdateStick(size_t index, double time, std::vector<TouchEvent>& into);

    KeyTouchTable keys;
    int32_t firstFinger = 0;
    int width = 1280;
    int height = 720;
    std::set<std::string> held; // lower-case names
    std::vector<bool> stickDown;
    std::vector<bool> buttonDown;
};

// Another input source whose keys also touch by a key table (a scripted input file's keys act as
// the window's keyboard does). Its own touches, keys and pointer pass through unchanged; the
// table's fingers are numbered from FirstFinger, away from the source's own. The screen is the
// engine's (Screen) at each poll.
class KeyTouchInput : public InputSource {
public:
    static constexpr int32_t FirstFinger = 1000;

    KeyTouchInput(std::shared_ptr<InputSource> source, KeyTouchTable table);

    void Poll(double now, std::vector<TouchEvent>& into) override;
    void PollKeys(double now, std::vector<KeyEvent>& into) override;
    void PollPointer(double now, std::vector<PointerEvent>& into) override;

private:
    std::shared_ptr<InputSource> source;
    KeyTouches touches;
    std::vector<KeyEvent> keys; // polled with the touches, handed out by PollKeys
};

} // namespace engine
