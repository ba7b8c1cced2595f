#pragma once

#include <filesystem>
#include <vector>

#include "tools/contentcheck/ContentCheck.h"

namespace kit {
class BehaviourRegistry;
}

namespace game::tools {

// Loads every behaviour graph under <content>/behaviours/ against the registry; each graph that
// does not load is one issue with its file and the JSON path of the bad value. Returns how many
// documents it read.
int CheckBehaviourGraphs(const std::filesystem::path& contentRoot, const kit::BehaviourRegistry& registry,
                         std::vector<ContentIssue>& errors);

} // namespace game::tools
