/*
 * Turns queued key events into held, went-down and went-up answers that stay fixed for a frame,
 * and derives the named buttons from the keys. `keys` lists only keys that are held or were
 * touched by the latest Sample, so a missing entry means not held.
 */
#include "platform/engine/input/KeyStates.h"

#include "platform/engine/system/Log.h"

#include <algorithm>

namespace engine {

KeyStates::Key* KeyStates::Find(std::string_view key) {
    for (Key& each : keys) {
        if (each.name == key) {
            return &each;
        }
    }
    return nullptr;
}

void KeyStates::Sample(std::vector<KeyEvent>& pending) {
    // A released key stays listed for one frame so that wentUp can see it, and is dropped here.
    std::erase_if(keys, [](const Key& key) { return !key.held; });
    for (Key& key : keys) {
        key.changed = false;
    }
    waiting.clear();
    for (KeyEvent& event : pending) {
        Key* key = Find(event.key);
        // Holds back every later event of a key that already has one waiting. Down, up, down
        // polled together play out over three frames: the down now, the up in the next and the
        // second down in the one after.
        const bool blocked = std::any_of(waiting.begin(), waiting.end(),
                                         [&](const KeyEvent& each) { return each.key == event.key; });
        if (blocked || (key != nullptr && key->changed)) {
            waiting.push_back(std::move(event));
            continue;
        }
        // Listed as not held, so a down counts as a change, while a stray up changes nothing and
        // the entry goes at the next Sample.
        if (key == nullptr) {
            keys.push_back({event.key, false, false});
            key = &keys.back();
        }
        // A repeated down of a held key is used up without a new went-down.
        if (key->held != event.down) {
            key->held = event.down;
            key->changed = true;
        }
    }
    std::swap(pending, waiting);
    // Must follow the key events. If one key of a button is released in the frame another is
    // pressed, the button stays held and reports neither up nor down.
    for (Button& each : buttons) {
        each.wasHeld = each.held;
        each.held = std::any_of(each.button.keys.begin(), each.button.keys.end(),
                                [this](const std::string& key) { return held(key); });
    }
}

// Tells whether the name was reported before and records it if not. Keys and buttons share the
// list, so a name gets one message even if asked for as both.
bool KeyStates::Reported(std::string_view name) const {
    if (std::find(reported.begin(), reported.end(), name) != reported.end()) {
        return true;
    }
    reported.emplace_back(name);
    return false;
}

const KeyStates::Key* KeyStates::Known(std::string_view key) const {
    if (!IsKeyName(key)) {
        if (!Reported(key)) {
            Log::Error("Input: no key is called \"" + std::string(key) + "\"; it reads as not held");
        }
        return nullptr;
    }
    for (const Key& each : keys) {
        if (each.name == key) {
            return &each;
        }
    }
    return nullptr;
}

bool KeyStates::held(std::string_view key) const {
    const Key* found = Known(key);
    return found != nullptr && found->held;
}

bool KeyStates::wentDown(std::string_view key) const {
    const Key* found = Known(key);
    return found != nullptr && found->changed && found->held;
}

bool KeyStates::wentUp(std::string_view key) const {
    const Key* found = Known(key);
    return found != nullptr && found->changed && !found->held;
}

// The new buttons read as not held until the next Sample; one whose key is already down then
// reports went-down.
void KeyStates::SetButtons(std::vector<InputButton> table) {
    buttons.clear();
    for (InputButton& button : table) {
        buttons.push_back({std::move(button), false, false});
    }
}

// Asks without logging, unlike the other button queries.
bool KeyStates::HasButton(std::string_view name) const {
    return std::any_of(buttons.begin(), buttons.end(),
                       [name](const Button& each) { return each.button.name == name; });
}

const KeyStates::Button* KeyStates::KnownButton(std::string_view name) const {
    for (const Button& each : buttons) {
        if (each.button.name == name) {
            return &each;
        }
    }
    if (!Reported(name)) {
        Log::Error("Input: no button is called \"" + std::string(name) + "\"; it reads as not held");
    }
    return nullptr;
}

bool KeyStates::buttonHeld(std::string_view name) const {
    const Button* found = KnownButton(name);
    return found != nullptr && found->held;
}

bool KeyStates::buttonWentDown(std::string_view name) const {
    const Button* found = KnownButton(name);
    return found != nullptr && found->held && !found->wasHeld;
}

bool KeyStates::buttonWentUp(std::string_view name) const {
    const Button* found = KnownButton(name);
    return found != nullptr && !found->held && found->wasHeld;
}

// Forgetting the reported names lets an unknown one be logged again.
void KeyStates::Clear() {
    keys.clear();
    buttons.clear();
    waiting.clear();
    reported.clear();
}

} // namespace engine
