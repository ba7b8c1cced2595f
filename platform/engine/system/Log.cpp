/*
 * Sends log messages to one process-wide sink, or to stderr when none is set. LogCapture is such a
 * sink for its lifetime and then puts the previous one back, so nested captures must end in
 * reverse order.
 */
#include "platform/engine/system/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool enabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, std::string_view channel, std::string_view message) {
    LogState& state = State();
    Sink sink;
    {
        std::lock_guard lock(state.mutex);
        // Disabling silences just the "engine" channel, errors included; other channels still
        // write.
        if (!state.enabled && channel == "engine") {
            return;
        }
        // Copied so that the sink runs after the lock is released; a sink that logs would
        // otherwise block on this mutex.
        sink = state.sink;
    }
    if (sink) {
        sink(level, channel, message);
        return;
    }
    // A string_view need not end in a null character, so lengths are passed explicitly.
    std::fprintf(stderr, "[%.*s %s] %.*s\n", static_cast<int>(channel.size()), channel.data(),
                 LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::IsEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous = Log::SetSink([this](LogLevel level, std::string_view channel, std::string_view message) {
        std::lock_guard lock(mutex);
        // The views are copied into strings because they may not outlive the call.
        lines.push_back({level, std::string(channel), std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex);
    for (const Line& line : lines) {
        // Searches message text only, not channels.
        if (line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace engine
