#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The date as the device reports it: Unix time and the device's offset from UTC.
// Game code reads the date only through here, so tests can set it.
class Clock {
public:
    // Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t UnixMilliseconds();
    // The device's current offset from UTC, in seconds (east positive; may hold half hours).
    static int32_t UtcOffsetSeconds();

    // Replaces the sources (a test's fixed or stepped date); empty functions restore the system clock.
    static void Set(std::function<int64_t()> unixMilliseconds, std::function<int32_t()> utcOffsetSeconds);
    static void Reset() { Set({}, {}); }
    // From now on the date moves with the frames: the whole second the system clock reads now
    // (and its UTC offset), plus the real time the frames have run since
    // (Time::realtimeSinceStartup), so the date keeps pace with the frames however fast the
    // machine runs them; in a window the frames keep the wall clock's pace. The date still
    // differs from run to run (a rounding of it may fall either way by the second it began in):
    // what must repeat with the seed times itself by the frames, not by the date.
    static void FollowFrames();
};

// Sets a fixed date while alive (Unix seconds, offset in seconds) and restores the system clock after.
class ScopedClock {
public:
    ScopedClock(int64_t unixSeconds, int32_t utcOffsetSeconds);
    ~ScopedClock() { Clock::Reset(); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    void SetUnixSeconds(int64_t unixSeconds) { nowMilliseconds = unixSeconds * 1000; }
    void SetUnixMilliseconds(int64_t unixMilliseconds) { nowMilliseconds = unixMilliseconds; }
    void SetUtcOffsetSeconds(int32_t seconds) { offsetSeconds = seconds; }

private:
    int64_t nowMilliseconds;
    int32_t offsetSeconds;
};

} // namespace engine
