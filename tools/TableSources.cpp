#include "tools/TableSources.h"

#include "tools/CsvReader.h"
#include "tools/TableCell.h"
#include "tools/TableChecks.h"

#include <fstream>
#include <map>
#include <sstream>

namespace game::tools {

namespace {

// True when the header names the table's columns in order; otherwise adds issues.
bool CheckHeader(const ConfigTableInfo& table, const CsvRecord& header, const std::string& fileName,
                 std::vector<TableSourceIssue>& issues) {
    bool ok = true;
    bool inOrder = true; // after the first misplaced column the rest follow from it
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const std::string& name = header.cells[i];
        if (table.ColumnIndex(name) < 0) {
            issues.push_back(
                {fileName, header.line, name, "unknown column of table " + std::string(table.name)});
            ok = false;
        } else if (inOrder && (i >= table.columns.size() || table.columns[i].name != name)) {
            inOrder = false;
            const std::string expected =
                i < table.columns.size() ? std::string(table.columns[i].name) : "nothing";
            issues.push_back(
                {fileName, header.line, name, "column out of order: expected " + expected + " here"});
            ok = false;
        }
    }
    for (std::size_t i = header.cells.size(); inOrder && i < table.columns.size(); ++i) {
        issues.push_back({fileName, header.line, std::string(table.columns[i].name), "missing column"});
        ok = false;
    }
    return ok;
}

std::optional<SourceRow> ReadRow(const ConfigTableInfo& table, const CsvRecord& record,
                                 const std::string& fileName, std::vector<TableSourceIssue>& issues) {
    if (record.cells.size() != table.columns.size()) {
        issues.push_back({fileName, record.line, "",
                          std::to_string(record.cells.size()) + " cells, but the table has " +
                              std::to_string(table.columns.size()) + " columns"});
        return std::nullopt;
    }
    SourceRow row{record.line, {}};
    bool ok = true;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        TableCellResult cell = ParseTableCell(table.columns[i], record.cells[i]);
        if (auto* reason = std::get_if<std::string>(&cell)) {
            issues.push_back({fileName, record.line, std::string(table.columns[i].name), *reason});
            ok = false;
            continue;
        }
        row.cells.push_back(std::get<std::vector<ConfigValue>>(std::move(cell)));
    }
    return ok ? std::optional(std::move(row)) : std::nullopt;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Table name -> CSV path of every "*.csv" directly in `folder`; unknown names become issues.
std::map<std::string, std::filesystem::path> ListSources(const std::filesystem::path& folder,
                                                         std::vector<TableSourceIssue>& issues) {
    std::map<std::string, std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        issues.push_back({folder.string(), 0, "", "not a folder of table sources"});
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csv") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        if (FindConfigTable(name) == nullptr) {
            issues.push_back({entry.path().string(), 0, "", "no table is named \"" + name + "\""});
            continue;
        }
        files[name] = entry.path();
    }
    return files;
}

} // namespace

SourceTable ReadTableSource(const ConfigTableInfo& table, std::string_view text, const std::string& fileName,
                            std::vector<TableSourceIssue>& issues) {
    SourceTable source{&table, fileName, {}};
    std::vector<CsvRecord> records;
    try {
        records = ReadCsv(text, fileName);
    } catch (const TableSourceError& error) {
        issues.insert(issues.end(), error.issues.begin(), error.issues.end());
        return source;
    }
    if (records.empty()) {
        issues.push_back({fileName, 1, "", "empty file: the first line must name the columns"});
        return source;
    }
    if (!CheckHeader(table, records[0], fileName, issues)) {
        return source;
    }
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (std::optional<SourceRow> row = ReadRow(table, records[i], fileName, issues)) {
            source.rows.push_back(std::move(*row));
        }
    }
    return source;
}

std::vector<SourceTable> ReadTableSources(const std::filesystem::path& folder,
                                          const std::optional<std::filesystem::path>& overlay) {
    std::vector<TableSourceIssue> issues;
    std::map<std::string, std::filesystem::path> files = ListSources(folder, issues);
    if (overlay) {
        for (auto& [name, path] : ListSources(*overlay, issues)) {
            files[name] = path;
        }
    }
    std::vector<SourceTable> sources;
    for (const ConfigTableInfo& table : ConfigSchema()) {
        const auto found = files.find(std::string(table.name));
        if (found == files.end()) {
            const std::string missing = (folder / (std::string(table.name) + ".csv")).string();
            issues.push_back({missing, 0, "", "missing: every table needs its source file"});
            sources.push_back({&table, missing, {}});
            continue;
        }
        sources.push_back(ReadTableSource(table, ReadFile(found->second), found->second.string(), issues));
    }
    CheckTableSources(sources, issues);
    if (!issues.empty()) {
        throw TableSourceError(std::move(issues));
    }
    return sources;
}

Config MakeConfig(const std::vector<SourceTable>& sources) {
    Config config;
    for (const SourceTable& source : sources) {
        for (const SourceRow& row : source.rows) {
            ConfigCells cells = row.cells;
            source.table->appendRow(config, std::move(cells));
        }
    }
    config.BuildIndex();
    return config;
}

} // namespace game::tools
