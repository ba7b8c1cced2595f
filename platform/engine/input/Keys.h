#pragma once

#include <string>
#include <string_view>

namespace engine {

// The keys the engine knows, by the window system's names: "A" to "Z", "0" to "9", "F1" to
// "F12", "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End",
// "PageUp", "PageDown", the arrows "Up", "Down", "Left", "Right", and "Left Shift", "Right Shift",
// "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt".
bool IsKeyName(std::string_view name);

// A key going down or up, from an input source: the frame that samples it changes the key's state.
struct KeyEvent {
    // Seconds of real time since the source was installed.
    double time = 0.0;
    std::string key; // a name IsKeyName knows
    bool down = true;
};

} // namespace engine
