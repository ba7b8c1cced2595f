#include "data/config/LogData.h"

namespace game {

LogDataStyle LogData::bb;

LogData LogData::Init(std::string o, std::string s, float r, float g, float b, float a) {
    bb = LogDataStyle{false, 34, engine::Color(r, g, b, a)};
    LogData entry;
    entry.output = std::move(o);
    entry.stack = std::move(s);
    return entry;
}

} // namespace game
