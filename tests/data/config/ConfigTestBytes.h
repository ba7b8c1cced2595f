/*
 * Builds table files byte by byte, so that a test can state its exact input, well formed or broken
 * on purpose. Bytes appends values and returns itself for chaining; tagged fields are nested into
 * rows, and rows into a body. MakeFile then puts the header in front of that body.
 */
#pragma once

#include "data/config/Config.h"
#include "data/config/ConfigChecksum.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

// Little-endian byte assembly for hand-made table files.
struct Bytes {
    std::vector<uint8_t> data;

    Bytes& Int(int32_t value) {
        // Shifting an unsigned copy puts the lowest byte first whatever the host's byte order: 4
        // becomes 04 00 00 00.
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            data.push_back(static_cast<uint8_t>(bits >> shift));
        }
        return *this;
    }
    // Keeps the bit pattern, so 1.5f goes out as 0x3FC00000.
    Bytes& Float(float value) { return Int(std::bit_cast<int32_t>(value)); }
    Bytes& String(std::string_view text) {
        // The prefix counts bytes, and no terminator follows the text.
        Int(static_cast<int32_t>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& Append(const Bytes& other) {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
    // Tagged fields.
    Bytes& IntField(int32_t column, int32_t value) {
        return Int(MakeConfigTag(ConfigTypeCode::Int32, column)).Int(value);
    }
    Bytes& EnumField(int32_t column, int32_t value) {
        return Int(MakeConfigTag(ConfigTypeCode::Enum, column)).Int(value);
    }
    Bytes& FloatField(int32_t column, float value) {
        return Int(MakeConfigTag(ConfigTypeCode::Float, column)).Float(value);
    }
    Bytes& StringField(int32_t column, std::string_view value) {
        return Int(MakeConfigTag(ConfigTypeCode::String, column)).String(value);
    }
    // A top-level row of table `table` holding `fields`.
    Bytes& Row(int32_t table, const Bytes& fields) {
        // The count covers the fields alone, not the eight bytes of tag and count: a row with one
        // IntField says 8.
        Int(MakeConfigTag(ConfigTypeCode::Row, table)).Int(static_cast<int32_t>(fields.data.size()));
        return Append(fields);
    }
};

struct Header {
    std::string tag = "TT";
    int32_t version = 4;
    std::string buildID = Config::GetBuildID();
    // The body's MD5 when unset.
    std::optional<std::string> checksum;
};

inline std::vector<uint8_t> MakeFile(const Bytes& body, const Header& header = {}) {
    Bytes file;
    file.String(header.tag).Int(header.version).String(header.buildID);
    // Taken over the body alone, so a test can change the tag, version or build identifier without
    // making the checksum stale.
    file.String(header.checksum.value_or(ConfigChecksum(body.data)));
    file.Append(body);
    return file.data;
}

} // namespace game::testing
