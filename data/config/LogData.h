#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/ui/GUI.h"

#include <string>

namespace game {

// One entry of the on-screen debug log: the message and its stack text. All
// entries share one style, replaced by the newest entry's colour.
class LogData {
public:
    std::string output;
    std::string stack;

    // The style every entry is drawn in.
    static engine::GUIStyle bb;

    // A new entry; the shared style becomes: no background, size 34, text colour (r, g, b, a).
    static LogData Init(std::string o, std::string s, float r, float g, float b, float a);

    // Draws `output`, then `stack`, as two labels in the shared style (from an OnGUI pass).
    void Show() const;
};

} // namespace game
