/*
 * Decides whether a string is a key name the engine knows. The comparison is exact, so "a" and
 * "space" are refused.
 */
#include "platform/engine/input/Keys.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, 21> NamedKeys = {
    "Space", "Return",     "Escape",      "Tab",       "Backspace",  "Delete",   "Insert",
    "Home",  "End",        "PageUp",      "PageDown",  "Up",         "Down",     "Left",
    "Right", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt"};

// One digit gives F1 to F9; two digits have to start with 1, so "F12" passes while "F0", "F01" and
// "F20" do not.
bool IsFunctionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F' || name[1] < '1' || name[1] > '9') {
        return false;
    }
    if (name.size() == 2) {
        return true;
    }
    return name[1] == '1' && name[2] >= '0' && name[2] <= '2'; // F10 to F12
}

} // namespace

// A single character is settled here and never reaches the table.
bool IsKeyName(std::string_view name) {
    if (name.size() == 1) {
        return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
    }
    return IsFunctionKey(name) || std::find(NamedKeys.begin(), NamedKeys.end(), name) != NamedKeys.end();
}

} // namespace engine
