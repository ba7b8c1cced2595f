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
    std::vector<nlohmann::json> components;  // each {"type": name, ...settings}
    std::vector<std::string> componentPaths; // JSON path of each component, for messages
    std::vector<SceneObjectSpec> children;
};

// Scenes as content documents: a JSON object
//     { "$type": "Scene", "name": "Dust2", "navigation": true, "objects": [ object... ] }
// ("navigation", optional, asks for a navigation mesh built from the scene's static colliders
// once it has loaded) where an object is { "name", "tag", "layer", "active", "position": [x,y,z],
// "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z], "components": [...], "children": [...] }
// (all but "name" optional) and a component is { "type": "BoxCollider", ... } of a type with a
// registered reader. Built in: BoxCollider ("center", "size", "isTrigger"), SphereCollider
// ("center", "radius", "isTrigger"), CapsuleCollider ("center", "radius", "height",
// "direction", "isTrigger"), MeshRenderer ("mesh": a primitive's name, "shader", "color":
// [r, g, b(, a)], "texture"; its own material), Light ("lightType", "color", "intensity",
// "range", "spotAngle"), Camera ("fieldOfView", "nearClipPlane", "farClipPlane", "depth",
// "clearFlags", "backgroundColor"). The game registers its own component types.
class SceneDocument {
public:
    // Adds a component of its type to the object from the component's settings; throws
    // std::invalid_argument (with the reason) for bad settings.
    using ComponentReader = std::function<void(GameObject& object, const nlohmann::json& settings)>;

    static void RegisterComponent(std::string type, ComponentReader reader);
    static bool IsComponentRegistered(std::string_view type);

    // Reads a document; every component type must be registered. Throws SceneDocumentError.
    static std::vector<SceneObjectSpec> Parse(const nlohmann::json& document, const std::string& file);
    static std::vector<SceneObjectSpec> ReadFile(const std::filesystem::path& file);
    // The file's JSON, unchecked beyond being JSON. Throws SceneDocumentError.
    static nlohmann::json ReadJson(const std::filesystem::path& file);
    // Creates the objects in the scene being loaded (a component with bad settings is
    // reported with its path and skipped; its object is still made).
    static void Build(const std::vector<SceneObjectSpec>& objects, const std::string& file);

    // Makes the documents under `folder` loadable by scene name (<folder>/<name>.json) through
    // the scene manager. A document that fails to read is logged with its file and JSON path
    // and the load builds nothing.
    static void RegisterSceneFolder(const std::filesystem::path& folder);
};

} // namespace engine
