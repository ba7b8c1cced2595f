#pragma once

#include <filesystem>
#include <vector>

namespace game::tools {

// The JSON documents under `folder` and its sub-folders, sorted; none when it is no folder.
std::vector<std::filesystem::path> JsonDocumentsUnder(const std::filesystem::path& folder);

} // namespace game::tools
