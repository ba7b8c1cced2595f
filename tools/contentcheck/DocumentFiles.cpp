/*
 * Collects the .json files of a folder tree for the code that checks or rewrites them.
 */
#include "tools/contentcheck/DocumentFiles.h"

#include <algorithm>

namespace game::tools {

namespace fs = std::filesystem;

std::vector<fs::path> JsonDocumentsUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    if (!fs::is_directory(folder, missing)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting keeps reports the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace game::tools
