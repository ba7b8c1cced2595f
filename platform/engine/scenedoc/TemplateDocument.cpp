/*
 * Turns JSON template documents into object specs and then object trees, and makes a folder of
 * them loadable by catalogue name. Registration only lists files; each registered loader later
 * runs ReadFile, which resolves bases before Parse checks the result, and then Build. The loader
 * logs a document error and returns null, so one bad document leaves the others loadable.
 */
#include "platform/engine/scenedoc/TemplateDocument.h"

#include <algorithm>

#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateVariant.h"
#include "platform/engine/system/Log.h"

namespace engine {

SceneObjectSpec TemplateDocument::Parse(const nlohmann::json& document, const std::string& file) {
    if (!document.is_object()) {
        throw SceneDocumentError(file, "", "a template document is a JSON object");
    }
    auto type = document.find("$type");
    // When called through ReadFile this sees the resolved document, so a variant may inherit
    // "$type" and "components" from its base.
    if (type == document.end() || *type != DocumentType) {
        throw SceneDocumentError(file, "/$type", "the document is no template (\"$type\": \"Template\")");
    }
    // A template that lost its component list would build a bare object (a body without its
    // controller); one with nothing to add says so with an empty list.
    if (!document.contains("components")) {
        throw SceneDocumentError(file, "/components",
                                 "a template lists its components (\"components\", [] for none)");
    }
    return SceneDocument::ParseObject(document, file, "", "$type");
}

SceneObjectSpec TemplateDocument::ReadFile(const std::filesystem::path& file,
                                           const std::filesystem::path& folder) {
    return Parse(TemplateVariant::Resolve(SceneDocument::ReadJson(file), file.string(), folder),
                 file.string());
}

Ref<GameObject> TemplateDocument::Build(const SceneObjectSpec& spec, const std::string& file,
                                        const SceneDocument::ErrorHandler& onError) {
    // The fallback logger holds `file` by reference, so it is valid only during this call.
    const SceneDocument::ErrorHandler report = onError ? onError : [&file](const SettingError& error) {
        Log::Write(LogLevel::Error, "content", "template document \"" + file + "\": " + error.what());
    };
    // The spec goes in as a one-element list; front() relies on getting at least one object back.
    return SceneDocument::Build({spec}, file, report).front();
}

std::vector<std::pair<std::string, std::filesystem::path>>
TemplateDocument::List(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::filesystem::path>> documents;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return documents;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // "<folder>/UI/Popup.json" becomes "UI/Popup"; generic_string keeps forward slashes on
            // every platform.
            std::filesystem::path name = std::filesystem::relative(entry.path(), folder).replace_extension();
            documents.emplace_back(name.generic_string(), entry.path());
        }
    }
    // Directory iteration order is unspecified; sorting makes the registration order repeatable.
    std::sort(documents.begin(), documents.end());
    return documents;
}

void TemplateDocument::RegisterFolder(const std::filesystem::path& folder) {
    for (const auto& [name, file] : List(folder)) {
        // The loader is called after this loop has ended, so it owns copies of the name and both
        // paths.
        Resources::RegisterTemplate(name, [name = name, file = file, folder]() -> Ref<GameObject> {
            TemplateBuildScope building(name);
            try {
                return Build(ReadFile(file, folder), file.string());
            } catch (const SceneDocumentError& failure) {
                Log::Write(LogLevel::Error, "content", failure.what());
            }
            return nullptr;
        });
    }
}

} // namespace engine
