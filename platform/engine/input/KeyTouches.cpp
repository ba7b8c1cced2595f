/*
 * Turns key events into finger events. KeyTouches keeps the set of held keys and which stick and
 * button fingers are down, and OnKey appends the touches that a change makes. KeyTouchInput wraps
 * another source: its Poll fetches touches and keys together, feeds the keys to KeyTouches and
 * keeps them in a buffer until PollKeys hands them out. Poll therefore has to run before PollKeys
 * for a key to make touches.
 */
#include "platform/engine/input/KeyTouches.h"

#include "platform/engine/system/Screen.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace engine {

namespace {

std::string Lower(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

// `keys` is declared before the two flag lists, so it already holds the moved table when their
// sizes are read from it.
KeyTouches::KeyTouches(KeyTouchTable table, int32_t firstFinger)
    : keys(std::move(table)), firstFinger(firstFinger), stickDown(keys.sticks.size(), false),
      buttonDown(keys.buttons.size(), false) {}

void KeyTouches::SetScreenSize(int w, int h) {
    // A size of zero or less becomes 1, so scaled points and stick reach do not collapse to zero
    // or change sign.
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

Vector2 KeyTouches::Scaled(const Vector2& reference) const {
    return {reference.x * static_cast<float>(width) / keys.reference.x,
            reference.y * static_cast<float>(height) / keys.reference.y};
}

bool KeyTouches::Held(const std::string& key) const {
    return held.contains(Lower(key));
}

void KeyTouches::OnKey(std::string_view key, bool down, double time, std::vector<TouchEvent>& into) {
    const std::string name = Lower(key);
    if (down) {
        held.insert(name);
    } else {
        held.erase(name);
    }
    // `held` is up to date by now, which UpdateStick relies on, as it works out the push from the
    // whole set.
    for (size_t i = 0; i < keys.sticks.size(); ++i) {
        const KeyTouchTable::Stick& s = keys.sticks[i];
        for (const std::string* stickKey : {&s.up, &s.down, &s.left, &s.right}) {
            if (Lower(*stickKey) == name) {
                UpdateStick(i, time, into);
                // One update covers all four directions, even if the stick names this key twice.
                break;
            }
        }
    }
    for (size_t i = 0; i < keys.buttons.size(); ++i) {
        // The flag drops repeats of the same state. Buttons that share a key each press with their
        // own finger.
        if (Lower(keys.buttons[i].key) == name && buttonDown[i] != down) {
            buttonDown[i] = down;
            // Button fingers follow the stick fingers: from 1000 with 2 sticks, button 1 is finger
            // 1003.
            const auto finger = static_cast<int32_t>(firstFinger + keys.sticks.size() + i);
            into.push_back({time, down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up, finger,
                            Scaled(keys.buttons[i].point)});
        }
    }
}

void KeyTouches::UpdateStick(size_t index, double time, std::vector<TouchEvent>& into) {
    const KeyTouchTable::Stick& s = keys.sticks[index];
    // Opposite keys cancel: left and right together push 0 on x.
    const Vector2 push(static_cast<float>(Held(s.right)) - static_cast<float>(Held(s.left)),
                       static_cast<float>(Held(s.up)) - static_cast<float>(Held(s.down)));
    const auto finger = static_cast<int32_t>(firstFinger + index);
    const Vector2 centre = Scaled(s.centre);
    // Scaled by the width alone, so the reach is equal in every direction even when the window's
    // proportions differ. A radius of 100 on a 1280 wide reference reaches 150 at 1920.
    const float reach = s.radius * static_cast<float>(width) / keys.reference.x;
    const bool active = push.x != 0.0f || push.y != 0.0f;
    if (active && !stickDown[index]) {
        // The finger lands on the centre and moves out in a second event of the same time, so the
        // push reads as a drag from the centre.
        into.push_back({time, TouchEvent::Kind::Down, finger, centre});
        stickDown[index] = true;
    }
    if (active) {
        // Normalizing keeps a diagonal at the same reach: up and right with reach 150 move about
        // 106 on each axis.
        into.push_back({time, TouchEvent::Kind::Move, finger, centre + push.normalized() * reach});
    } else if (stickDown[index]) {
        into.push_back({time, TouchEvent::Kind::Up, finger, centre});
        stickDown[index] = false;
    }
}

KeyTouchInput::KeyTouchInput(std::shared_ptr<InputSource> source, KeyTouchTable table)
    : source(std::move(source)), touches(std::move(table), FirstFinger) {}

void KeyTouchInput::Poll(double now, std::vector<TouchEvent>& into) {
    // Only what this call appends is sorted; events already in `into` keep their places.
    const auto start = static_cast<std::ptrdiff_t>(into.size());
    source->Poll(now, into);
    // Keys still waiting for PollKeys made their touches in an earlier Poll, so only those from
    // `first` on are converted.
    const size_t first = keys.size();
    source->PollKeys(now, keys);
    touches.SetScreenSize(Screen::width(), Screen::height());
    for (size_t i = first; i < keys.size(); ++i) {
        touches.OnKey(keys[i].key, keys[i].down, keys[i].time, into);
    }
    // The source's own touches and the keys' in time order together.
    std::stable_sort(into.begin() + start, into.end(),
                     [](const TouchEvent& a, const TouchEvent& b) { return a.time < b.time; });
}

// Keys that first arrive through this call are handed out without making touches.
void KeyTouchInput::PollKeys(double now, std::vector<KeyEvent>& into) {
    source->PollKeys(now, keys);
    for (KeyEvent& event : keys) {
        into.push_back(std::move(event));
    }
    keys.clear();
}

void KeyTouchInput::PollPointer(double now, std::vector<PointerEvent>& into) {
    source->PollPointer(now, into);
}

} // namespace engine
