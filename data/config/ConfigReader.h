#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// Bounded little-endian reader over the bytes of a table file (the header check's; the
// body has ReadConfigBody). The body has the end of the file as its bound; a row reader
// shares the position with its parent and has the end of the row as its bound, so after a
// row the parent continues where the row's reader stopped. Lives only during one load.
class ConfigReader {
public:
    explicit ConfigReader(std::span<const uint8_t> bytes);
    // A row reader points at its parent's position, so readers are never copied.
    ConfigReader(const ConfigReader&) = delete;
    ConfigReader& operator=(const ConfigReader&) = delete;

    // The next int32, or -1 when fewer than 4 bytes remain before the bound.
    int32_t ReadTag();
    // These throw ConfigBoundError when the value would pass the bound.
    int32_t ReadInt32();
    float ReadFloat();
    // A length-prefixed UTF-8 string, viewing the bytes; a negative length is out of bounds.
    std::string_view ReadString();
    // Reads a row's byte count L and returns a reader bounded at the row's end.
    // A negative L or one passing this reader's bound is out of bounds.
    ConfigReader ReadRow();

    int64_t Position() const { return *position; }
    void SetPosition(int64_t offset) { *position = offset; }
    std::span<const uint8_t> Bytes() const { return bytes; }
    int64_t Bound() const { return bound; }

private:
    ConfigReader(std::span<const uint8_t> bytes, int64_t* position, int64_t bound);
    // Throws unless `count` bytes remain before the bound.
    void Require(int64_t count) const;
    uint32_t ReadRaw32();

    std::span<const uint8_t> bytes;
    int64_t ownPosition = 0;
    int64_t* position;
    int64_t bound;
};

} // namespace game
