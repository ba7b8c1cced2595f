#pragma once

// Shared by the libFuzzer entries under tools/fuzz (each a .cc, kept out of the tools library).

#include "platform/engine/system/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// Log lines of refused inputs would drown the fuzzer's own output.
inline void SilenceLog() {
    static const bool silenced = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
