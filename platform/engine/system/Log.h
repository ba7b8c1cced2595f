#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

// The engine's log. Lines go to standard error by default; a test or the game
// may install a sink to capture them. The game switches the engine's own log
// off at start (`SetEnabled(false)`); game code logs through `Log::Game`, which
// stays on, so the run's story is still told.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view channel, std::string_view message)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, "engine", message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, "engine", message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, "engine", message); }

    // A line of the game's own log (always on, whatever `SetEnabled` says).
    static void Game(LogLevel level, std::string_view message) { Write(level, "game", message); }

    static void Write(LogLevel level, std::string_view channel, std::string_view message);

    // Engine-channel lines are dropped while disabled; game lines are not.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces the output; an empty sink restores standard error. Returns the previous one.
    static Sink SetSink(Sink sink);
};

// Captures every log line while alive (tests assert on failure paths with it). Lines
// may arrive from any thread; read them once the writers are done.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string channel;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    // True when some captured line contains `text`.
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<Line> lines;
    Log::Sink previous;
};

} // namespace engine
