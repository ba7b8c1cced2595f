#include "tools/contentcheck/BehaviourCheck.h"

#include <algorithm>

#include "platform/kit/behaviour/BehaviourGraph.h"

namespace game::tools {

namespace fs = std::filesystem;

int CheckBehaviourGraphs(const fs::path& contentRoot, const kit::BehaviourRegistry& registry,
                         std::vector<ContentIssue>& errors) {
    const fs::path folder = contentRoot / "behaviours";
    std::error_code missing;
    if (!fs::is_directory(folder, missing)) {
        return 0;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, contentRoot).string();
        try {
            kit::BehaviourGraph::ReadFile(file, registry);
        } catch (const kit::BehaviourGraphError& error) {
            errors.push_back({name, error.jsonPath().empty() ? "/" : error.jsonPath(), error.reason()});
        }
    }
    return static_cast<int>(files.size());
}

} // namespace game::tools
