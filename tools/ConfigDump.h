#pragma once

#include "data/config/Config.h"
#include "data/config/ConfigSchema.h"

#include <string>

namespace game::tools {

// The table's rows as CSV source text (header row of column names, one line
// per row, LF line ends) that ReadTableSource reads back to the same values.
std::string DumpTable(const Config& config, const ConfigTableInfo& table);

} // namespace game::tools
