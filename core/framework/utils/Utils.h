#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/utils/DateTime.h"
#include "core/framework/utils/EnumNames.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// Static helpers shared across the game: time stamps, day and week rules, countdown texts,
// angle and view-cone tests, layer masks, colour texts, screen density, network state,
// enumeration values and list shuffling. Time stamps are Unix seconds. Main thread only.
//
// Clocks: a new day starts at midnight of the device's whole-hour offset (IsNewDay,
// GetNextClockZeroDisTime); weeks start on Sunday 00:00 UTC+8 (IsNewWeek, GetWeekLeftTime);
// the daily task countdown ends at midnight UTC+8 (GetDayLeftTime).
class Utils {
public:
    static constexpr int32_t OneDayTimeStamp = 86400;

    // time stamps
    // Now since 1970-01-01 00:00 UTC in seconds (true) or milliseconds (false); seconds are
    // rounded to the nearest, exact halves to even.
    static int64_t GetTimeStamp(bool seconds);
    // Now as the signed decimal text of a local-marked tick value (bit 63 set, so negative),
    // the UTC instant in 100 ns ticks since 0001-01-01 in the low bits.
    static std::string GetDateTimeNowFormatStr();
    // The device's offset from UTC in whole hours (a half-hour part is dropped).
    static int32_t GetTimeZone();
    // The UTC+8 wall-clock date-time of the instant.
    static DateTime GetDateTimeSeconds(int64_t timestamp);

    // days and weeks
    // False for equal times; otherwise whether currentTime is a day or more past the midnight
    // (offset timeZone hours) that started lastTime's day.
    static bool IsNewDay(int64_t lastTime, int64_t currentTime, int32_t timeZone);
    // The midnight starting timeStamp's day on a clock timeZone hours east of UTC.
    static int64_t GetClockZeroTime(int64_t timeStamp, int32_t timeZone);
    // Seconds from timeNow to the next such midnight, 1 to 86400.
    static int32_t GetNextClockZeroDisTime(int64_t timeNow, int32_t timeZone);
    // Whether the two instants lie in different Sunday-started weeks of the UTC+8 clock.
    static bool IsNewWeek(int64_t lastTime, int64_t currentTime);
    // Sunday 00:00 UTC+8 that starts timestamp's week, in Unix seconds.
    static int64_t GetWeekStartTime(int64_t timestamp);

    // countdown texts
    // Time left to the next midnight UTC+8 as GetTimeString; "" exactly at midnight.
    static std::string GetDayLeftTime();
    // Time left to the next week turn (Sunday 00:00 UTC+8, the instant IsNewWeek changes) as
    // GetTimeString; "" when exactly 86400 s are left.
    static std::string GetWeekLeftTime();
    // "d:h:m" / "d:h" from a day up, else "h:m:s" from an hour up, else "m:s"; no zero padding.
    static std::string GetTimeString(int32_t seconds);
    // Zero-padded "HH:MM:SS" (hasHour) or "MM:SS" with all minutes.
    static std::string GetCountDownFormat(int32_t s, bool hasHour);

    // angles
    // Each component above 180 reduced by 360, below -180 raised by 360, once.
    static engine::Vector3 NormalizeAngle(const engine::Vector3& angles);
    // The turn from sender's facing to self's facing on the ground plane, as a fraction of a
    // full turn in (0, 1].
    static float GetHitAnale(const engine::Transform& sender, const engine::Transform& self);
    // Whether checkPoint lies within fieldOfView (degrees, full cone) of the facing given by
    // selfEulerAngles in both pitch and yaw, and within [minDistance, maxDistance] (each bound
    // applies only when above 0).
    static bool InFOVAngle(const engine::Vector3& checkPoint, const engine::Vector3& selfPoint,
                           const engine::Vector3& selfEulerAngles, float fieldOfView, float minDistance,
                           float maxDistance);
    // Signed angle in degrees from a to b about n.
    static float AngleSigned(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& n);

    // layer masks
    static bool IsInLayerMask(const engine::GameObject& object, int32_t layerMask);
    // Bit (index modulo 32) of bits is set.
    static bool IsSelectLayerMask(int32_t index, int32_t bits);

    // colour texts
    // Six hex digits RRGGBB, or eight RRGGBBAA; every "#" and "0x" is removed first.
    // Throws FormatError for fewer than six digits or a non-hexadecimal character.
    static engine::Color HexToColor(std::string_view hex);
    // "RRGGBBAA" in upper-case hexadecimal.
    static std::string ColorToHex(const engine::Color32& color);

    // device
    // The screen density measured on first use, or 160 when the device reports none.
    static float ScreenDPI();
    // The density as the device reports it now (0 when unknown).
    static float GetDeviceDPI();
    static bool HasNetwork();

    // collections
    // Every value of the enumeration in ascending numeric order.
    template <NamedEnum E> static std::vector<E> GetEnumTypes() {
        const auto& values = EnumValues<E>();
        return std::vector<E>(values.begin(), values.end());
    }
    // Swaps each index in turn with a uniformly random index of the whole list (shared generator).
    template <class T> static void Shuffle(std::vector<T>& list) {
        auto count = static_cast<int32_t>(list.size());
        for (int32_t i = 0; i < count; ++i) {
            int32_t j = engine::Random::Range(0, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
};

} // namespace game
