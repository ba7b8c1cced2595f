/*
 * Both methods put the same game-time stamp before the text and differ only in the log level they
 * pass on.
 */
#include "core/framework/log/GameLog.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/system/Log.h"

#include <cstdio>
#include <string>

namespace game {

namespace {

std::string Stamped(std::string_view what) {
    char stamp[32];
    // snprintf cuts the stamp at 31 characters, so a huge time cannot overrun the buffer.
    std::snprintf(stamp, sizeof stamp, "[%.3f s] ", engine::Time::timeAsDouble());
    return stamp + std::string(what);
}

} // namespace

void GameLog::Step(std::string_view what) {
    engine::Log::Game(engine::LogLevel::Info, Stamped(what));
}

void GameLog::Failure(std::string_view what) {
    engine::Log::Game(engine::LogLevel::Error, Stamped(what));
}

} // namespace game
