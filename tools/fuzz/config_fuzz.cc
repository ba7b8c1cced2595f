// libFuzzer entry for the table-file reader: any byte string must end in a
// table set, nothing (header refused) or a ConfigError, never a crash, a leak
// or an out-of-bounds read. Built by tools/fuzz/run.sh (the .cc suffix keeps it
// out of the tools library).
#include "data/config/Config.h"
#include "data/config/ConfigChecksum.h"
#include "platform/engine/system/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace {

void AppendString(std::vector<uint8_t>& out, std::string_view text) {
    const auto size = static_cast<uint32_t>(text.size());
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(size >> shift));
    }
    out.insert(out.end(), text.begin(), text.end());
}

// A file with a valid header around `body`, so mutations reach the body reader
// instead of stopping at the checksum.
std::vector<uint8_t> WithValidHeader(std::span<const uint8_t> body) {
    std::vector<uint8_t> file;
    AppendString(file, "TT");
    file.insert(file.end(), {4, 0, 0, 0});
    AppendString(file, game::Config::GetBuildID());
    AppendString(file, game::ConfigChecksum(body));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool silenced = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
        return true;
    }();
    (void)silenced;
    // First byte even: the input is a whole file; odd: the rest is a body under a valid header.
    std::vector<uint8_t> file;
    std::span<const uint8_t> input(data, size);
    if (size > 0 && (data[0] & 1) != 0) {
        file = WithValidHeader(input.subspan(1));
        input = file;
    }
    try {
        const auto config = game::Config::Stream2Config(input);
        if (config != nullptr) {
            // Lookups must be safe on whatever was read.
            config->GetLevelsByID(1);
            config->GetLanguageByID(1000);
        }
    } catch (const game::ConfigError&) {
        // a damaged file is refused: the expected outcome
    }
    return 0;
}
