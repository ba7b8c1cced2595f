/*
 * Implements clock, countdown, angle, layer-mask and colour helpers, mostly as functions of their
 * arguments alone. The day rules shift an instant by a clock's offset, floor it to a day boundary
 * and shift it back; the week rule does the same through a UTC+8 calendar date. The time-left
 * getters read the engine clock, measure to the next boundary and share GetTimeString for their
 * text. ScreenDPI keeps the density it first reads.
 */
#include "core/framework/utils/Utils.h"

#include <cmath>

#include "core/framework/utils/StrExt.h"
#include "core/framework/utils/UtilsErrors.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Screen.h"

namespace game {

namespace {

constexpr int64_t Utc8Seconds = 8 * 3600;
constexpr int64_t OneWeek = 7 * int64_t{Utils::OneDayTimeStamp};

// The language's division truncates toward zero, so a negative inexact quotient is lowered by one:
// -1 / 86400 gives -1 here, placing the last second of 1969 in the day before 1970.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For a positive b the result is in [0, b), also for negative a: FloorMod(-1, 32) is 31.
int64_t FloorMod(int64_t a, int64_t b) {
    return a - FloorDiv(a, b) * b;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

int64_t Utils::GetTimeStamp(bool seconds) {
    int64_t ms = engine::Clock::UnixMilliseconds();
    if (!seconds) {
        return ms;
    }
    int64_t whole = FloorDiv(ms, 1000);
    // Flooring keeps rest within 0 to 999 even before 1970. An exact half goes to the even second:
    // 2500 ms gives 2 and 3500 ms gives 4.
    int64_t rest = ms - whole * 1000;
    if (rest > 500 || (rest == 500 && FloorMod(whole, 2) != 0)) {
        ++whole;
    }
    return whole;
}

std::string Utils::GetDateTimeNowFormatStr() {
    int64_t ticks = DateTime::UnixEpochTicks + engine::Clock::UnixMilliseconds() * 10'000;
    constexpr uint64_t LocalMark = uint64_t{1} << 63;
    return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | LocalMark));
}

int32_t Utils::GetTimeZone() {
    return engine::Clock::UtcOffsetSeconds() / 3600;
}

DateTime Utils::GetDateTimeSeconds(int64_t timestamp) {
    // Starting from 08:00 instead of midnight builds the UTC+8 shift into the reading.
    return DateTime(1970, 1, 1, 8, 0, 0).AddSeconds(timestamp);
}

bool Utils::IsNewDay(int64_t lastTime, int64_t currentTime, int32_t timeZone) {
    if (lastTime == currentTime) {
        return false;
    }
    // Measures from the midnight that began lastTime's day, not from lastTime itself, so a minute
    // across midnight is enough. A currentTime earlier than lastTime gives false.
    return currentTime - GetClockZeroTime(lastTime, timeZone) >= OneDayTimeStamp;
}

int64_t Utils::GetClockZeroTime(int64_t timeStamp, int32_t timeZone) {
    // With timeZone 8, stamp 60000 shifts to 88800, floors to 86400 and shifts back to 57600,
    // which is 16:00 UTC.
    int64_t offset = 3600 * int64_t{timeZone};
    // Floor division keeps times before 1970 on the midnight before them.
    return FloorDiv(timeStamp + offset, OneDayTimeStamp) * OneDayTimeStamp - offset;
}

int32_t Utils::GetNextClockZeroDisTime(int64_t timeNow, int32_t timeZone) {
    return static_cast<int32_t>(GetClockZeroTime(timeNow, timeZone) + OneDayTimeStamp - timeNow);
}

int64_t Utils::GetWeekStartTime(int64_t timestamp) {
    DateTime wall = GetDateTimeSeconds(timestamp);
    // Stepping back by the weekday number lands on Sunday only while Sunday is numbered 0.
    DateTime sunday = wall.Date().AddDays(-static_cast<int64_t>(wall.GetDayOfWeek()));
    // The wall-clock reading is UTC+8.
    return sunday.ToUnixSeconds() - Utc8Seconds;
}

bool Utils::IsNewWeek(int64_t lastTime, int64_t currentTime) {
    return GetWeekStartTime(lastTime) != GetWeekStartTime(currentTime);
}

std::string Utils::GetDayLeftTime() {
    int64_t a = FloorMod(GetTimeStamp(true) + Utc8Seconds, OneDayTimeStamp);
    if (a == 0) {
        return "";
    }
    return GetTimeString(static_cast<int32_t>(OneDayTimeStamp - a));
}

std::string Utils::GetWeekLeftTime() {
    int64_t now = GetTimeStamp(true);
    // Always in (0, one week]: the next turn of the week as IsNewWeek sees it.
    int64_t left = GetWeekStartTime(now) + OneWeek - now;
    if (left == OneDayTimeStamp) {
        return "";
    }
    return GetTimeString(static_cast<int32_t>(left));
}

std::string Utils::GetTimeString(int32_t seconds) {
    if (seconds >= OneDayTimeStamp) {
        int32_t days = seconds / OneDayTimeStamp;
        int32_t hours = seconds % OneDayTimeStamp / 3600;
        int32_t minutes = seconds % 3600 / 60;
        // From a day up the seconds are dropped, and the minutes too when they are zero: 90000
        // gives 1:1 and 90060 gives 1:1:1.
        if (seconds % 3600 >= 60) {
            return StrExt::Format("{0}:{1}:{2}", days, hours, minutes);
        }
        return StrExt::Format("{0}:{1}", days, hours);
    }
    if (seconds % OneDayTimeStamp >= 3600) {
        return StrExt::Format("{0}:{1}:{2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
    return StrExt::Format("{0}:{1}", seconds / 60, seconds % 60);
}

std::string Utils::GetCountDownFormat(int32_t s, bool hasHour) {
    std::string text;
    text.reserve(12);
    auto appendTwo = [&text](int32_t value) {
        if (value < 10) {
            text.push_back('0');
        }
        text.append(std::to_string(value));
    };
    if (hasHour) {
        if (s < 3600) {
            text.append("00");
        } else {
            appendTwo(s / 3600);
        }
        text.push_back(':');
    }
    // Without an hour field the minutes carry the whole time: 3725 writes 62:05, or 01:02:05 with
    // hours. A negative s writes zeros in every field.
    int32_t r = hasHour ? s % 3600 : s;
    if (r < 60) {
        text.append("00");
    } else {
        appendTwo(r / 60);
    }
    text.push_back(':');
    int32_t sec = s % 60;
    if (sec <= 0) {
        text.append("00");
    } else {
        appendTwo(sec);
    }
    return text;
}

// One correction is enough for the difference of two angles that each lie in [0, 360); a component
// of 725 would only come down to 365.
engine::Vector3 Utils::NormalizeAngle(const engine::Vector3& angles) {
    engine::Vector3 result = angles;
    for (int axis = 0; axis < 3; ++axis) {
        if (result[axis] > 180.0f) {
            result[axis] -= 360.0f;
        } else if (result[axis] < -180.0f) {
            result[axis] += 360.0f;
        }
    }
    return result;
}

float Utils::GetHitAnale(const engine::Transform& sender, const engine::Transform& self) {
    engine::Vector3 senderForward = sender.forward();
    engine::Vector3 selfForward = self.forward();
    senderForward.y = 0.0f;
    selfForward.y = 0.0f;
    float angle = engine::Vector3::Angle(senderForward, selfForward);
    // Angle gives only 0 to 180, so the sign of the cross product's y picks the side: a quarter
    // turn is 0.25 on one side and 0.75 on the other. Equal facings have y of 0 and give 1, not 0.
    if (engine::Vector3::Cross(senderForward, selfForward).y > 0.0f) {
        return angle / 360.0f;
    }
    return (360.0f - angle) / 360.0f;
}

bool Utils::InFOVAngle(const engine::Vector3& checkPoint, const engine::Vector3& selfPoint,
                       const engine::Vector3& selfEulerAngles, float fieldOfView, float minDistance,
                       float maxDistance) {
    float distance = engine::Vector3::Distance(selfPoint, checkPoint);
    if (minDistance > 0.0f && distance < minDistance) {
        return false;
    }
    if (maxDistance > 0.0f && distance > maxDistance) {
        return false;
    }
    engine::Vector3 look =
        engine::Quaternion::LookRotation(checkPoint - selfPoint, engine::Vector3::up()).eulerAngles();
    // Without the wrap, a look yaw of 350 against a facing of 10 would count as 340 degrees apart
    // instead of 20.
    engine::Vector3 relative = NormalizeAngle(look - selfEulerAngles);
    float half = fieldOfView / 2.0f;
    return std::fabs(relative.x) <= half && std::fabs(relative.y) <= half;
}

float Utils::AngleSigned(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& n) {
    // The lengths of a and b scale both atan2 arguments alike and cancel out, but n must be of
    // unit length for a true angle. The factor turns radians into degrees.
    return std::atan2(engine::Vector3::Dot(n, engine::Vector3::Cross(a, b)), engine::Vector3::Dot(a, b)) *
           57.29578f;
}

bool Utils::IsInLayerMask(const engine::GameObject& object, int32_t layerMask) {
    // Unsigned, so layer 31 (the sign bit) counts like any other layer.
    return IsSelectLayerMask(object.layer(), layerMask);
}

bool Utils::IsSelectLayerMask(int32_t index, int32_t bits) {
    // The modulo keeps the shift within 0 to 31, where it is defined: index 32 tests bit 0 and -1
    // tests bit 31.
    auto bit = static_cast<uint32_t>(FloorMod(index, 32));
    return ((static_cast<uint32_t>(bits) >> bit) & 1U) != 0;
}

engine::Color Utils::HexToColor(std::string_view hex) {
    std::string digits;
    digits.reserve(hex.size());
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') {
            continue;
        }
        if (hex[i] == '0' && i + 1 < hex.size() && hex[i + 1] == 'x') {
            // Together with the loop's own step this passes over both characters of the prefix.
            ++i;
            continue;
        }
        digits.push_back(hex[i]);
    }
    if (digits.size() < 6) {
        throw FormatError("HexToColor: \"" + std::string(hex) + "\" has fewer than six hexadecimal digits");
    }
    // Every character is checked before byteAt runs, so HexDigit's -1 never enters its arithmetic.
    for (char c : digits) {
        if (HexDigit(c) < 0) {
            throw FormatError("HexToColor: \"" + std::string(hex) + "\" is not hexadecimal");
        }
    }
    auto byteAt = [&digits](size_t i) {
        return static_cast<uint8_t>(HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1]));
    };
    // Alpha is read only from exactly eight digits; any other length uses the first six and is
    // opaque, so FF8000 gives 255, 128, 0, 255.
    uint8_t alpha = digits.size() == 8 ? byteAt(6) : 255;
    return engine::Color(engine::Color32(byteAt(0), byteAt(2), byteAt(4), alpha));
}

std::string Utils::ColorToHex(const engine::Color32& color) {
    std::string text;
    text.reserve(8);
    for (uint8_t channel : {color.r, color.g, color.b, color.a}) {
        // The high four bits come first: channel 165 writes A5.
        text.push_back(StringBuilderExtensions::Digits[channel >> 4]);
        text.push_back(StringBuilderExtensions::Digits[channel & 0x0F]);
    }
    return text;
}

float Utils::GetDeviceDPI() {
    return engine::Screen::dpi();
}

float Utils::ScreenDPI() {
    // Initialised on the first call only, so a later change in the reported density is not seen
    // here.
    static const float deviceDPI = GetDeviceDPI();
    return deviceDPI > 0.0f ? deviceDPI : 160.0f;
}

bool Utils::HasNetwork() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

} // namespace game
