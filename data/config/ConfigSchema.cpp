/*
 * Turns the typed column declarations of the row records into one type-erased list of tables,
 * built on first use and shared from then on. MakeTableInfo wraps a row type in captureless
 * lambdas that know its list in Config; the name search and the build identifier then work on the
 * result without naming a row type.
 */
#include "data/config/ConfigSchema.h"

#include "data/config/Config.h"
#include "data/config/ConfigChecksum.h"

namespace game {

namespace {

template <class Row> ConfigTableInfo MakeTableInfo() {
    ConfigTableInfo table{};
    table.name = Row::tableName;
    table.index = Row::tableIndex;
    for (const ConfigColumn<Row>& column : Row::Columns()) {
        table.columns.push_back({column.name, column.type, column.isList, column.enumNames});
    }
    table.rowCount = [](const Config& config) { return (config.*ConfigTableMembers<Row>::list).size(); };
    table.rowCells = [](const Config& config, std::size_t row) {
        const Row& record = (config.*ConfigTableMembers<Row>::list).at(row);
        ConfigCells cells;
        for (const ConfigColumn<Row>& column : Row::Columns()) {
            cells.push_back(column.values(record));
        }
        return cells;
    };
    table.appendRow = [](Config& config, ConfigCells&& cells) {
        const auto& columns = Row::Columns();
        Row record;
        // Cells pair with columns by position: surplus cells are ignored, and columns without a
        // cell keep the record's default.
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
            columns[i].assign(record, std::move(cells[i]), config.Storage());
        }
        (config.*ConfigTableMembers<Row>::list).push_back(std::move(record));
    };
    return table;
}

std::vector<ConfigTableInfo> MakeSchema() {
    std::vector<ConfigTableInfo> schema;
    ForEachConfigTable([&]<class Row>() { schema.push_back(MakeTableInfo<Row>()); });
    return schema;
}

} // namespace

int32_t ConfigTableInfo::ColumnIndex(std::string_view columnName) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == columnName) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

const std::vector<ConfigTableInfo>& ConfigSchema() {
    // A function-local static is initialised once, even under concurrent first calls. The vector
    // is const afterwards, so pointers from FindConfigTable stay valid until the program exits.
    static const std::vector<ConfigTableInfo> schema = MakeSchema();
    return schema;
}

const ConfigTableInfo* FindConfigTable(std::string_view name) {
    for (const ConfigTableInfo& table : ConfigSchema()) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

const std::string& ConfigBuildID() {
    // Gathers one line per table in schema order; a float list column Xs adds " Xs=5[]".
    // Reordering columns therefore changes the digest, while an enumeration column counts by its
    // name and code 8, not by its member names.
    static const std::string buildID = [] {
        std::string declarations;
        for (const ConfigTableInfo& table : ConfigSchema()) {
            declarations += std::to_string(table.index) + " " + std::string(table.name) + ":";
            for (const ConfigColumnInfo& column : table.columns) {
                declarations.append(" ").append(column.name).append("=");
                declarations.append(std::to_string(static_cast<int32_t>(column.type)))
                    .append(column.isList ? "[]" : "");
            }
            declarations += "\n";
        }
        return ConfigChecksum(
            std::span(reinterpret_cast<const uint8_t*>(declarations.data()), declarations.size()));
    }();
    return buildID;
}

} // namespace game
