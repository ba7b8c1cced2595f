/*
 * Gives battle-event results fixed numbers and ties each one to the text that names it in events,
 * with the table checked at compile time.
 */
#pragma once

#include "core/framework/utils/EnumNames.h"

#include <array>
#include <cstdint>

namespace game {

// The result a battle event reports; events carry the member's name.
enum class LogLevelResult : int32_t {
    win = 0,
    failure = 1,
    interruption = 2,
    start = 3,
};

template <> struct EnumTraits<LogLevelResult> {
    // The text is written by hand, so a renamed or added member needs its row changed here as
    // well.
    static constexpr std::array entries = {
        EnumEntry<LogLevelResult>{LogLevelResult::win, "win"},
        EnumEntry<LogLevelResult>{LogLevelResult::failure, "failure"},
        EnumEntry<LogLevelResult>{LogLevelResult::interruption, "interruption"},
        EnumEntry<LogLevelResult>{LogLevelResult::start, "start"},
    };
};
static_assert(IsValidEnumTable(EnumTraits<LogLevelResult>::entries));

} // namespace game
