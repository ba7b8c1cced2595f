/*
 * Finds the first shipped JSON document that its own reader refuses and returns the reason as
 * text, or an empty string when they all load. FirstDamage lists the files of one kind with
 * JsonFilesUnder, hands them to FirstRefused together with the matching reader, and moves to the
 * next kind only while nothing was refused. The documents read are thrown away, as only the
 * outcome counts. The two folders are kept separately for the boot, which passes them back in, so
 * SetFolders has to run before it.
 */
#include "flow/boot/ShippedContent.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "actors/behaviours/GameBehaviours.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "platform/engine/scenedoc/SceneDocument.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/kit/behaviour/BehaviourGraph.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"

namespace game {

namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path data;
    fs::path content;
};

// One pair for the whole process, created on first use. Both paths are empty until SetFolders is
// called, and the boot skips the check in that state.
Folders& Checked() {
    static Folders folders;
    return folders;
}

std::vector<fs::path> JsonFilesUnder(const fs::path& folder, bool isRecursive) {
    std::vector<fs::path> files;
    std::error_code missing;
    // A folder that does not exist gives an empty list, so it does not count as damage.
    if (!fs::is_directory(folder, missing)) {
        return files;
    }
    auto take = [&files](const fs::directory_entry& entry) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    };
    if (isRecursive) {
        std::for_each(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator(), take);
    } else {
        std::for_each(fs::directory_iterator(folder), fs::directory_iterator(), take);
    }
    // Directory iteration has no fixed order; sorting makes the same file be reported on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// The first file of `files` that `read` refuses, as `describe` tells it (given the file
// relative to `root`).
template <class Error>
std::string FirstRefused(const std::vector<fs::path>& files, const fs::path& root,
                         const std::function<void(const fs::path&)>& read,
                         const std::function<std::string(const Error&, const std::string&)>& describe) {
    // Catches only the given Error type; anything else a reader throws passes through to the
    // caller. The path is told relative to the root: content/scenes/A.json under content becomes
    // scenes/A.json.
    for (const fs::path& file : files) {
        try {
            read(file);
        } catch (const Error& error) {
            return describe(error, file.lexically_relative(root).string());
        }
    }
    return {};
}

} // namespace

std::string ShippedContent::FirstDamage(const fs::path& data, const fs::path& content) {
    // Has to come before the graphs are read, since they are read against the shared registry.
    EnsureGameBehaviours();
    std::string damage = FirstRefused<kit::BehaviourGraphError>(
        JsonFilesUnder(data / "behaviours", false), data,
        [](const fs::path& file) { kit::BehaviourGraph::ReadFile(file, kit::BehaviourRegistry::Shared()); },
        [](const kit::BehaviourGraphError& error, const std::string& file) {
            // An empty JSON path is shown as "/", giving for example "behaviours/a.json: /:
            // reason".
            return file + ": " + (error.jsonPath().empty() ? "/" : error.jsonPath()) + ": " + error.reason();
        });
    if (damage.empty()) {
        damage = FirstRefused<std::exception>(
            JsonFilesUnder(content / std::string(AnimatorControllerDocuments::Folder), true), content,
            [](const fs::path& file) { AnimatorControllerDocuments::ReadFile(file); },
            [](const std::exception& error, const std::string& file) { return file + ": " + error.what(); });
    }
    // The error names the file and the JSON path itself.
    auto sceneReason = [](const engine::SceneDocumentError& error, const std::string&) {
        return std::string(error.what());
    };
    if (damage.empty()) {
        damage = FirstRefused<engine::SceneDocumentError>(
            JsonFilesUnder(content / "templates", true), content,
            [&content](const fs::path& file) {
                engine::TemplateDocument::ReadFile(file, content / "templates");
            },
            sceneReason);
    }
    if (damage.empty()) {
        damage = FirstRefused<engine::SceneDocumentError>(
            JsonFilesUnder(content / "scenes", false), content,
            [](const fs::path& file) { engine::SceneDocument::ReadFile(file); }, sceneReason);
    }
    return damage;
}

void ShippedContent::SetFolders(fs::path data, fs::path content) {
    Checked() = {std::move(data), std::move(content)};
}

const fs::path& ShippedContent::DataFolder() {
    return Checked().data;
}

const fs::path& ShippedContent::ContentFolder() {
    return Checked().content;
}

} // namespace game
