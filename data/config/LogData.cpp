/*
 * Builds and draws debug log entries; since Init replaces the one shared style, Show draws older
 * entries in the newest colour too.
 */
#include "data/config/LogData.h"

namespace game {

engine::GUIStyle LogData::bb{34, engine::Color::white(), false};

LogData LogData::Init(std::string o, std::string s, float r, float g, float b, float a) {
    bb = engine::GUIStyle{34, engine::Color(r, g, b, a), false};
    LogData entry;
    entry.output = std::move(o);
    entry.stack = std::move(s);
    return entry;
}

void LogData::Show() const {
    engine::GUI::LayoutLabel(output, bb);
    engine::GUI::LayoutLabel(stack, bb);
}

} // namespace game
