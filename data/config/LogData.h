#pragma once

#include "platform/engine/math/Color.h"

#include <string>

namespace game {

// The text style of the on-screen debug log: no background, one font size, one colour.
struct LogDataStyle {
    bool hasBackground = false;
    int fontSize = 34;
    engine::Color textColor = engine::Color::white();
};

// One entry of the on-screen debug log: the message and its stack text. All
// entries share one style, replaced by the newest entry's colour.
class LogData {
public:
    std::string output;
    std::string stack;

    // The style every entry is drawn in.
    static LogDataStyle bb;

    // A new entry; the shared style becomes: no background, size 34, text colour (r, g, b, a).
    static LogData Init(std::string o, std::string s, float r, float g, float b, float a);
};

} // namespace game
