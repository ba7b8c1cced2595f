#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// A JSON text that does not read: the source it came from (a file, a saved key), the JSON
// path reached when reading stopped ("/levels/3/speed"; "" at the top) and the reason.
class JsonParseError : public std::runtime_error {
public:
    JsonParseError(std::string source, std::string jsonPath, std::string reason, std::size_t byte = 0);

    const std::string& source() const { return sourceName; }
    const std::string& jsonPath() const { return path; }
    const std::string& reason() const { return why; }
    // 1-based offset of the offending character for a syntax error; 0 when not known.
    std::size_t byte() const { return offset; }

private:
    std::string sourceName;
    std::string path;
    std::string why;
    std::size_t offset;
};

// Arrays and objects nested deeper than this are refused: the readers recurse once per level,
// and no document of the game comes near it.
inline constexpr int MaxJsonDepth = 256;

// The one JSON parse of the game and its tools. Every failure (a syntax error, a number out of
// the double range, nesting deeper than `maxDepth`) is a JsonParseError naming `source` and the
// JSON path; nothing else escapes.
nlohmann::json ParseJson(std::string_view text, std::string_view source, int maxDepth = MaxJsonDepth);

} // namespace engine
