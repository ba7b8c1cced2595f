#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// Layout constants of "config.bin": a header (format tag, version, build
// identifier, MD5 of the body) and a body of tagged rows. All numbers are
// little-endian.
namespace config_format {

inline constexpr std::string_view formatTag = "TT";
inline constexpr int32_t formatVersion = 4;
// Offset of the body, the first byte covered by the checksum, in a well-formed file.
inline constexpr int32_t bodyOffset = 82;
inline constexpr int32_t tableCount = 24;
// Returned by a tag read when fewer than 4 bytes remain before the bound.
inline constexpr int32_t endTag = -1;

} // namespace config_format

// The type code in the upper half of a tag.
enum class ConfigTypeCode : int32_t { Int32 = 1, Float = 5, String = 6, Enum = 8, Row = 10 };

// A tag is (type code << 16) | index; the index is a table index at the top level
// and a column index inside a row.
constexpr int32_t MakeConfigTag(ConfigTypeCode code, int32_t index) {
    return static_cast<int32_t>(static_cast<uint32_t>(code) << 16 | static_cast<uint32_t>(index));
}

// A table file that cannot be read: the load yields no table set.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value (or a string or row length) that would pass the end of the file or of its row.
class ConfigBoundError : public ConfigError {
public:
    explicit ConfigBoundError(int64_t offset) : ConfigError("Out of struct bound"), offset(offset) {}
    // Byte offset in the file at which the value starts.
    int64_t offset;
};

// Two rows of one table with the same ID.
class ConfigDuplicateIDError : public ConfigError {
public:
    ConfigDuplicateIDError(std::string_view table, int32_t id)
        : ConfigError("Duplicate ID " + std::to_string(id) + " in table \"" + std::string(table) + "\""),
          id(id) {}
    int32_t id;
};

} // namespace game
