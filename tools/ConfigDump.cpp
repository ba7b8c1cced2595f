/*
 * Turns a table into CSV text by walking the schema's columns, once for the header and once per
 * row, so a new column needs no change here.
 */
#include "tools/ConfigDump.h"

#include "tools/CsvReader.h"
#include "tools/TableCell.h"

namespace game::tools {

std::string DumpTable(const Config& config, const ConfigTableInfo& table) {
    std::string text;
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        text.append(column > 0 ? "," : "").append(table.columns[column].name);
    }
    text += "\n";
    const std::size_t rows = table.rowCount(config);
    for (std::size_t row = 0; row < rows; ++row) {
        const ConfigCells cells = table.rowCells(config, row);
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            if (column > 0) {
                text += ",";
            }
            // Formatting comes first and quoting second, so commas or quotes produced by the
            // formatting are protected too.
            text += CsvQuote(FormatTableCell(table.columns[column], cells[column]));
        }
        text += "\n";
    }
    return text;
}

} // namespace game::tools
