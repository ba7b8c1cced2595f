#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/scenedoc/SceneDocument.h"

namespace engine {

// Object templates as content documents: one object in the scene documents' object format, with
// "$type": "Template" beside its keys:
//     { "$type": "Template", "name": "GlobalAdRewardPrefab", "layer": 5,
//       "components": [{"$type": "Canvas", "sortingOrder": 900}, {"$type": "Popup", "close":
//       "GlobalAdRewardPrefab/Close"}], "children": [{"name": "Close", "components": [{"$type": "Button"}]}]
//       }
// The document at <folder>/<catalogue name>.json is the template of that name
// ("UI/GlobalAdRewardPrefab.json" is "UI/GlobalAdRewardPrefab"): registered in Resources, built
// into a template asset on its first load, copied by Instantiate (and so by the pools). Links
// inside a template are object paths from its root, the root's name first; a copy's links are
// remapped into the copy by its components' RemapReferences (RemapLinks). A document may name a
// base template and say only what differs (TemplateVariant.h); reading it resolves the base.
class TemplateDocument {
public:
    static constexpr std::string_view DocumentType = "Template";

    // Reads a template document (a variant already resolved). Throws SceneDocumentError.
    static SceneObjectSpec Parse(const nlohmann::json& document, const std::string& file);
    // Reads the document `file` of the template folder `folder`, where its bases are found.
    // Throws SceneDocumentError.
    static SceneObjectSpec ReadFile(const std::filesystem::path& file, const std::filesystem::path& folder);
    // Builds the template's object tree (template assets inside a template builder); settings and
    // links that fail go to `onError` as in SceneDocument::Build.
    static Ref<GameObject> Build(const SceneObjectSpec& spec, const std::string& file,
                                 const SceneDocument::ErrorHandler& onError = {});

    // The documents under `folder` and its sub-folders: (catalogue name, file), by name.
    static std::vector<std::pair<std::string, std::filesystem::path>>
    List(const std::filesystem::path& folder);
    // Registers every listed document in Resources under its catalogue name. A document that
    // fails to read is logged with its file and JSON path and loads as nothing.
    static void RegisterFolder(const std::filesystem::path& folder);
};

} // namespace engine
