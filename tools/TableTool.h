#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace game::tools {

// The table tool's command line ("tablec"): builds "config.bin" from CSV
// sources and dumps a table file back to CSV. `args` excludes the program name.
// Returns the exit code: 0 done, 1 refused input, 2 bad usage.
int RunTableTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of `tablec --help`.
std::string TableToolUsage();

} // namespace game::tools
