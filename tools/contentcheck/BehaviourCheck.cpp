/*
 * Test-loads the behaviour graphs below the content root against a registry and turns each graph
 * error into an issue, going on to the next file.
 */
#include "tools/contentcheck/BehaviourCheck.h"

#include "platform/kit/behaviour/BehaviourGraph.h"
#include "tools/contentcheck/DocumentFiles.h"

namespace game::tools {

namespace fs = std::filesystem;

int CheckBehaviourGraphs(const fs::path& contentRoot, const kit::BehaviourRegistry& registry,
                         std::vector<ContentIssue>& errors) {
    const std::vector<fs::path> files = JsonDocumentsUnder(contentRoot / "behaviours");
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, contentRoot).string();
        try {
            // The loaded graph is dropped, as only success matters. Exceptions other than
            // BehaviourGraphError go on to the caller.
            kit::BehaviourGraph::ReadFile(file, registry);
        } catch (const kit::BehaviourGraphError& error) {
            errors.push_back({name, error.jsonPath().empty() ? "/" : error.jsonPath(), error.reason()});
        }
    }
    return static_cast<int>(files.size());
}

} // namespace game::tools
