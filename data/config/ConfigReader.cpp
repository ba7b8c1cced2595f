/*
 * Reads numbers and strings at a moving position, checking the bound before touching the bytes and
 * throwing instead of reading past it.
 */
#include "data/config/ConfigReader.h"

#include "data/config/ConfigFormat.h"

namespace game {

ConfigReader::ConfigReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

int32_t ConfigReader::ReadInt32() {
    // Compares the bytes left, so exactly 4 remaining still pass.
    if (Bound() - position < 4) {
        throw ConfigBoundError(position);
    }
    const uint8_t* p = bytes.data() + position;
    const uint32_t value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    position += 4;
    return static_cast<int32_t>(value);
}

std::string_view ConfigReader::ReadString() {
    // Kept so that a bad length is reported at its prefix, 4 bytes before the position reached by
    // then.
    const int64_t start = position;
    const int32_t length = ReadInt32();
    if (length < 0 || Bound() - position < length) {
        throw ConfigBoundError(start);
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data() + position),
                                static_cast<size_t>(length));
    position += length;
    return text;
}

} // namespace game
