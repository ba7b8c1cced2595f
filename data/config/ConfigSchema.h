#pragma once

#include "data/config/ConfigColumn.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Config;

// A column of the table declarations, without its row record's type.
struct ConfigColumnInfo {
    std::string_view name;
    ConfigTypeCode type;
    bool isList;
    const ConfigEnumNames* enumNames; // only for enumeration columns
};

// One row as the table tool sees it: per column (in column order), its values in element order.
using ConfigCells = std::vector<std::vector<ConfigValue>>;

// A table of the declarations with type-erased access to its rows in a Config;
// the table tool, the dump and the build identifier work from these.
struct ConfigTableInfo {
    std::string_view name;
    int32_t index;
    std::vector<ConfigColumnInfo> columns;
    std::size_t (*rowCount)(const Config& config);
    ConfigCells (*rowCells)(const Config& config, std::size_t row);
    // Appends a row built from `cells`, whose values must have the columns' types; its texts
    // and lists are kept in the config's storage.
    void (*appendRow)(Config& config, ConfigCells&& cells);

    // The column's position, or -1.
    int32_t ColumnIndex(std::string_view columnName) const;
};

// The 24 tables in index order.
const std::vector<ConfigTableInfo>& ConfigSchema();
// The table of that name, or nothing.
const ConfigTableInfo* FindConfigTable(std::string_view name);
// MD5 of a text listing every table and column with its type code and list flag:
// any change of the declarations changes it.
const std::string& ConfigBuildID();

} // namespace game
