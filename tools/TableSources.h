#pragma once

#include "data/config/Config.h"
#include "data/config/ConfigSchema.h"
#include "tools/TableSourceIssue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::tools {

// A source row with the line it was read from.
struct SourceRow {
    int32_t line = 0;
    ConfigCells cells;
};

// The rows of one table as read from its CSV file.
struct SourceTable {
    const ConfigTableInfo* table = nullptr;
    std::string file;
    std::vector<SourceRow> rows;
};

// Reads one table's CSV text: the header row must name the table's columns in
// column order; each further record is one row. Faults are added to `issues`
// (rows with a fault are left out).
SourceTable ReadTableSource(const ConfigTableInfo& table, std::string_view text, const std::string& fileName,
                            std::vector<TableSourceIssue>& issues);

// Reads "<Table>.csv" of every table from `folder`; a file in `overlay` (the
// control-group folder) replaces the folder's file of that table. Every table
// needs a file and every CSV file must name a table. The result is in table
// index order. Throws TableSourceError with every fault found (also those of
// CheckTableSources).
std::vector<SourceTable> ReadTableSources(const std::filesystem::path& folder,
                                          const std::optional<std::filesystem::path>& overlay = std::nullopt);

// The table set the sources describe (dictionaries filled).
Config MakeConfig(const std::vector<SourceTable>& sources);

} // namespace game::tools
