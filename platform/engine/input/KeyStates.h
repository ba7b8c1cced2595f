#pragma once

#include "platform/engine/input/InputButtons.h"
#include "platform/engine/input/Keys.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The keys and named buttons of the current frame, for Input. Each key changes at most once a
// frame; its later events wait for the next frame, in order. Sampling allocates nothing once the
// keys in use have been seen.
class KeyStates {
public:
    // Applies the events that can land this frame and leaves the others in `pending`.
    void Sample(std::vector<KeyEvent>& pending);

    bool held(std::string_view key) const;
    bool wentDown(std::string_view key) const;
    bool wentUp(std::string_view key) const;

    void SetButtons(std::vector<InputButton> table);
    bool HasButton(std::string_view name) const;
    bool buttonHeld(std::string_view name) const;
    bool buttonWentDown(std::string_view name) const;
    bool buttonWentUp(std::string_view name) const;

    void Clear();

private:
    struct Key {
        std::string name;
        bool held = false;
        bool changed = false; // went down or up this frame
    };
    struct Button {
        InputButton button;
        bool held = false;
        bool wasHeld = false; // in the last frame
    };
    Key* Find(std::string_view key);
    const Key* Known(std::string_view key) const;
    const Button* KnownButton(std::string_view name) const;
    // Whether `name` has been reported already (each unknown name is reported once).
    bool Reported(std::string_view name) const;

    std::vector<Key> keys; // those held or changed this frame
    std::vector<Button> buttons;
    std::vector<KeyEvent> waiting; // scratch: events left for the next frame
    mutable std::vector<std::string> reported;
};

} // namespace engine
