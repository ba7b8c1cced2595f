/*
 * Test-reads the animation controller documents below the content root and turns each failed read
 * into an issue, going on to the next file.
 */
#include "tools/contentcheck/AnimatorCheck.h"

#include <exception>
#include <string>

#include "data/assets/AnimatorControllerDocuments.h"
#include "tools/contentcheck/DocumentFiles.h"

namespace game::tools {

namespace fs = std::filesystem;

// The count includes documents that failed. The content root must be set on
// AnimatorControllerDocuments beforehand, as CheckContent does.
int CheckAnimatorControllers(const fs::path& contentRoot, std::vector<ContentIssue>& errors) {
    const std::vector<fs::path> files =
        JsonDocumentsUnder(contentRoot / std::string(AnimatorControllerDocuments::Folder));
    for (const fs::path& file : files) {
        try {
            AnimatorControllerDocuments::ReadFile(file);
        } catch (const std::exception& error) {
            errors.push_back({fs::relative(file, contentRoot).string(), "/", error.what()});
        }
    }
    return static_cast<int>(files.size());
}

} // namespace game::tools
