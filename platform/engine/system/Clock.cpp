/*
 * Reads the date and the UTC offset through two replaceable functions, using the system clock for
 * whichever is empty. FollowFrames and ScopedClock install their sources through Set, so the
 * latest call wins and earlier sources are not remembered.
 */
#include "platform/engine/system/Clock.h"

#include "platform/engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

std::function<int64_t()>& MillisecondsSource() {
    static std::function<int64_t()> source;
    return source;
}

std::function<int32_t()>& OffsetSource() {
    static std::function<int32_t()> source;
    return source;
}

int32_t SystemUtcOffsetSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int32_t>(local.tm_gmtoff);
}

} // namespace

int64_t Clock::UnixMilliseconds() {
    if (MillisecondsSource()) {
        return MillisecondsSource()();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t Clock::UtcOffsetSeconds() {
    if (OffsetSource()) {
        return OffsetSource()();
    }
    return SystemUtcOffsetSeconds();
}

void Clock::Set(std::function<int64_t()> unixMilliseconds, std::function<int32_t()> utcOffsetSeconds) {
    MillisecondsSource() = std::move(unixMilliseconds);
    OffsetSource() = std::move(utcOffsetSeconds);
}

void Clock::FollowFrames() {
    // Integer division drops the milliseconds: 12345 becomes 12000. The reading comes from
    // whichever source is installed at this moment.
    const int64_t wholeSecond = UnixMilliseconds() / 1000 * 1000;
    // The offset is frozen here and does not follow later changes.
    const int32_t offset = UtcOffsetSeconds();
    const double framesThen = Time::realtimeSinceStartupAsDouble();
    Set(
        [wholeSecond, framesThen] {
            const double since = Time::realtimeSinceStartupAsDouble() - framesThen;
            // Measured from the fixed start, so rounding does not add up; 0.0166 s gives 17 ms.
            return wholeSecond + static_cast<int64_t>(std::llround(since * 1000.0));
        },
        [offset] { return offset; });
}

ScopedClock::ScopedClock(int64_t unixSeconds, int32_t utcOffsetSeconds)
    : nowMilliseconds(unixSeconds * 1000), offsetSeconds(utcOffsetSeconds) {
    // The sources read this object's fields, so its setters act on the next reading.
    Clock::Set([this] { return nowMilliseconds; }, [this] { return offsetSeconds; });
}

} // namespace engine
