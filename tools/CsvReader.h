#pragma once

#include "tools/TableSourceIssue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::tools {

// One record of a CSV file with the line on which it starts (from 1).
struct CsvRecord {
    int32_t line = 0;
    std::vector<std::string> cells;
};

// Comma-separated records (RFC 4180): cells may be quoted with '"' (a doubled
// quote inside stands for one) and then hold commas and line breaks; records
// end at LF or CRLF. A leading UTF-8 byte-order mark and empty lines are skipped.
// An unterminated quote or text after a closing quote throws TableSourceError
// naming `fileName`.
std::vector<CsvRecord> ReadCsv(std::string_view text, const std::string& fileName);

// The cell as written to a CSV file: quoted when it holds a comma, a quote or a line break.
std::string CsvQuote(std::string_view cell);

} // namespace game::tools
