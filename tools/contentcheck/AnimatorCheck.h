#pragma once

#include <filesystem>
#include <vector>

#include "tools/contentcheck/ContentCheck.h"

namespace game::tools {

// Reads every animation controller document under <content>/Animators/; each one that does not
// read is one issue with its file and the reason. Returns how many documents it read.
int CheckAnimatorControllers(const std::filesystem::path& contentRoot, std::vector<ContentIssue>& errors);

} // namespace game::tools
