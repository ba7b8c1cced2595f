#pragma once

#include "data/config/ConfigSchema.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game::tools {

// The values of one cell, or the reason it cannot be read.
using TableCellResult = std::variant<std::vector<ConfigValue>, std::string>;

// Reads one source cell of `column`. Numbers are decimal (int32 in range;
// float finite); enumeration cells are a member name or a number; strings are
// taken as they stand. A list cell is its elements joined by '|' (an empty cell
// is an empty list); a scalar number or enumeration cell may not be empty.
TableCellResult ParseTableCell(const ConfigColumnInfo& column, std::string_view text);

// The cell text that ParseTableCell reads back to exactly `values`: floats in
// their shortest round-trip form, enumeration members by name.
std::string FormatTableCell(const ConfigColumnInfo& column, const std::vector<ConfigValue>& values);

} // namespace game::tools
