#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scenedoc/ComponentSettings.h"

namespace engine {

// A scene document that does not describe a scene: names the file, the JSON path of the bad
// value and why.
class SceneDocumentError : public std::runtime_error {
public:
    SceneDocumentError(std::string file, std::string jsonPath, std::string reason);
    const std::string& jsonPath() const { return path; }

private:
    std::string path;
};

// One object of a scene document, as read (nothing built yet).
struct SceneObjectSpec {
    std::string name;
    std::string tag = "Untagged";
    int32_t layer = 0;
    bool active = true;
    Vector3 position; // local to the parent
    Vector3 rotation; // local Euler degrees
    Vector3 scale = Vector3::one();
    std::vector<nlohmann::json> components;  // each {"$type": name, ...settings}
    std::vector<std::string> componentPaths; // JSON path of each component, for messages
    std::vector<SceneObjectSpec> children;
    // An instance of the template of this catalogue name (its parts are the template's), or empty.
    std::string templateName;
    std::string jsonPath; // of the object, for messages
};

// Marks the template document of `name` as being built while alive (scopes nest), so that an
// instance of a template inside its own build, directly or through others, is refused.
class TemplateBuildScope {
public:
    explicit TemplateBuildScope(std::string name);
    ~TemplateBuildScope();
    TemplateBuildScope(const TemplateBuildScope&) = delete;
    TemplateBuildScope& operator=(const TemplateBuildScope&) = delete;

    static bool IsBuilding(std::string_view name);
};

// Scenes as content documents: a JSON object
//     { "$type": "Scene", "name": "Dust2", "navigation": true, "objects": [ object... ] }
// ("navigation", optional, asks for a navigation mesh built from the scene's static colliders
// once it has loaded) where an object is { "name", "tag", "layer", "active", "position": [x,y,z],
// "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z], "components": [...], "children": [...] }
// (all but "name" optional) and a component is { "$type": "BoxCollider", ...settings } of a type
// in the ComponentRegistry (which says how settings and links are written). An object may instead
// be an instance of an object template: { "name", "template": "UI/HealthBar", "active",
// "position", "rotation", "scale" } is a copy of that template (Resources), given the name and
// local pose; its components and children are the template's (a template that is missing, or that
// holds an instance of itself, is reported through the error handler and leaves an empty object).
// Object templates are documents of one object in the same format (TemplateDocument.h).
class SceneDocument {
public:
    // Told about each component setting or link that could not be applied.
    using ErrorHandler = std::function<void(const SettingError& error)>;

    // Reads a document; every component type must be registered. Throws SceneDocumentError.
    static std::vector<SceneObjectSpec> Parse(const nlohmann::json& document, const std::string& file);
    static std::vector<SceneObjectSpec> ReadFile(const std::filesystem::path& file);
    // The file's JSON, unchecked beyond being JSON. Throws SceneDocumentError.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    // One object of a document at `path` (with its children); `extraKey`, when given, is allowed
    // beside the object's own keys. Throws SceneDocumentError.
    static SceneObjectSpec ParseObject(const nlohmann::json& node, const std::string& file,
                                       const std::string& path, std::string_view extraKey);
    // Creates the objects in the scene being built (or as template parts inside a template
    // builder), then sets the links between them; answers the top objects. A component with bad
    // settings, or a link that finds nothing, goes to `onError` (by default: logged with the file
    // and JSON path) and is skipped; its object is still made.
    static std::vector<Ref<GameObject>> Build(const std::vector<SceneObjectSpec>& objects,
                                              const std::string& file, const ErrorHandler& onError = {});
    // The object format of `top` and its subtree as it stands: every component with every setting
    // of its registered type, links as paths from `top`.
    static nlohmann::json WriteObject(const GameObject& top);

    // Makes the documents under `folder` loadable by scene name (<folder>/<name>.json) through
    // the scene manager. A document that fails to read is logged with its file and JSON path
    // and the load builds nothing.
    static void RegisterSceneFolder(const std::filesystem::path& folder);
};

} // namespace engine
