/*
 * Serialises a configuration into one byte buffer by walking the schema, so tables and columns
 * follow its order. Each row is built in its own buffer, then added to the body behind a tag and
 * its length. The header comes last in time, because it holds a checksum of the finished body.
 */
#include "tools/ConfigWriter.h"

#include "data/config/ConfigChecksum.h"
#include "data/config/ConfigSchema.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace game::tools {

namespace {

class ByteWriter {
public:
    std::vector<uint8_t> bytes;

    void Int(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        // Lowest byte first, whatever the machine: 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(bits >> shift));
        }
    }
    void String(std::string_view text) {
        Int(Length(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void Value(ConfigTypeCode type, const ConfigValue& value) {
        switch (type) {
        case ConfigTypeCode::Float:
            // Keeps the float's exact bit pattern; a numeric cast would cut off the fraction.
            Int(std::bit_cast<int32_t>(std::get<float>(value)));
            break;
        case ConfigTypeCode::String:
            String(std::get<std::string>(value));
            break;
        // Every remaining column type must hold an int32_t, otherwise std::get throws.
        default:
            Int(std::get<int32_t>(value));
        }
    }
    // Lengths are stored as signed 32-bit values, so a larger size throws instead of wrapping to a
    // negative one.
    static int32_t Length(std::size_t size) {
        if (size > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
            throw std::length_error("a string or row is longer than a table file can hold");
        }
        return static_cast<int32_t>(size);
    }
};

void WriteRow(ByteWriter& body, const ConfigTableInfo& table, const ConfigCells& cells) {
    ByteWriter row;
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        const ConfigColumnInfo& info = table.columns[column];
        // An empty list writes no field at all, and a list of three writes the column's tag three
        // times.
        for (const ConfigValue& value : cells[column]) {
            row.Int(MakeConfigTag(info.type, static_cast<int32_t>(column)));
            row.Value(info.type, value);
        }
    }
    body.Int(MakeConfigTag(ConfigTypeCode::Row, table.index));
    body.Int(ByteWriter::Length(row.bytes.size()));
    body.bytes.insert(body.bytes.end(), row.bytes.begin(), row.bytes.end());
}

} // namespace

std::vector<uint8_t> WriteConfig(const Config& config) {
    ByteWriter body;
    for (const ConfigTableInfo& table : ConfigSchema()) {
        const std::size_t rows = table.rowCount(config);
        for (std::size_t row = 0; row < rows; ++row) {
            WriteRow(body, table, table.rowCells(config, row));
        }
    }
    ByteWriter file;
    file.String("TT");
    file.Int(4);
    file.String(Config::GetBuildID());
    // Covers the body only, not the header fields before it.
    file.String(ConfigChecksum(body.bytes));
    file.bytes.insert(file.bytes.end(), body.bytes.begin(), body.bytes.end());
    // A member is not moved implicitly on return, so without the move the whole buffer would be
    // copied.
    return std::move(file.bytes);
}

} // namespace game::tools
