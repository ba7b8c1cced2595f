#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/engine/system/Log.h"

namespace game {

// A saved number can hold anything a damaged or edited file put there: what is read is
// brought into the range the game works with, and sums stop at the ends of int32 instead of
// wrapping (signed overflow is undefined).

// The most a saved count, energy or experience may hold: far beyond play, and far enough below
// the int32 end that adding two of them cannot overflow.
constexpr int32_t MaxSavedCount = 100'000'000;

inline int32_t SaturatedInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return SaturatedInt32(int64_t{a} + int64_t{b});
}

// `value` clamped to [low, high]; a change is logged with the key, so a repaired value is seen.
template <class T> T ClampSaved(std::string_view key, T value, T low, T high) {
    const T clamped = std::clamp(value, low, high);
    if (clamped != value) {
        engine::Log::Game(engine::LogLevel::Warning,
                          "saved \"" + std::string(key) + "\" holds " + std::to_string(value) +
                              ", out of its range; using " + std::to_string(clamped));
    }
    return clamped;
}

} // namespace game
