#include "data/config/ConfigReader.h"

#include "data/config/ConfigFormat.h"

#include <bit>

namespace game {

ConfigReader::ConfigReader(std::span<const uint8_t> bytes)
    : bytes(bytes), position(&ownPosition), bound(static_cast<int64_t>(bytes.size())) {}

ConfigReader::ConfigReader(std::span<const uint8_t> bytes, int64_t* position, int64_t bound)
    : bytes(bytes), position(position), bound(bound) {}

void ConfigReader::Require(int64_t count) const {
    if (count < 0 || bound - *position < count) {
        throw ConfigBoundError(*position);
    }
}

uint32_t ConfigReader::ReadRaw32() {
    const uint8_t* p = bytes.data() + *position;
    uint32_t value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                     static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    *position += 4;
    return value;
}

int32_t ConfigReader::ReadTag() {
    if (bound - *position < 4) {
        return config_format::endTag;
    }
    return static_cast<int32_t>(ReadRaw32());
}

int32_t ConfigReader::ReadInt32() {
    Require(4);
    return static_cast<int32_t>(ReadRaw32());
}

float ConfigReader::ReadFloat() {
    Require(4);
    return std::bit_cast<float>(ReadRaw32());
}

std::string_view ConfigReader::ReadString() {
    const int64_t start = *position;
    const int32_t length = ReadInt32();
    if (length < 0 || bound - *position < length) {
        throw ConfigBoundError(start);
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data() + *position),
                                static_cast<size_t>(length));
    *position += length;
    return text;
}

ConfigReader ConfigReader::ReadRow() {
    const int64_t start = *position;
    const int32_t length = ReadInt32();
    if (length < 0 || bound - *position < length) {
        throw ConfigBoundError(start);
    }
    return ConfigReader(bytes, position, *position + length);
}

} // namespace game
