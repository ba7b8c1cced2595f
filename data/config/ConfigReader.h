#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// Bounded little-endian reader over the bytes of a table file, for the header check; its
// position then tells where the body starts, which ReadConfigBody reads to the bound.
// Lives only during one load.
class ConfigReader {
public:
    explicit ConfigReader(std::span<const uint8_t> bytes);
    ConfigReader(const ConfigReader&) = delete;
    ConfigReader& operator=(const ConfigReader&) = delete;

    // These throw ConfigBoundError when the value would pass the bound.
    int32_t ReadInt32();
    // A length-prefixed UTF-8 string, viewing the bytes; a negative length is out of bounds.
    std::string_view ReadString();

    int64_t Position() const { return position; }
    void SetPosition(int64_t offset) { position = offset; }
    std::span<const uint8_t> Bytes() const { return bytes; }
    int64_t Bound() const { return static_cast<int64_t>(bytes.size()); }

private:
    std::span<const uint8_t> bytes;
    int64_t position = 0;
};

} // namespace game
