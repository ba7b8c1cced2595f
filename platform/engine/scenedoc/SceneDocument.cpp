/*
 * Turns scene documents into game objects and game objects back into JSON. Reading has two stages:
 * Parse checks the structure and yields SceneObjectSpec trees, throwing SceneDocumentError at the
 * first fault, and Build then creates the objects, reporting a bad component or link to a handler
 * and carrying on. Component settings stay raw JSON until Build passes them to ComponentRegistry,
 * and links gather in one DocumentLinks that is resolved after the last object exists. A shared
 * stack of template names, kept by TemplateBuildScope, stops a template from being copied into
 * itself. RegisterSceneFolder ties these steps to the scene manager.
 */
#include "platform/engine/scenedoc/SceneDocument.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/engine/core/Transform.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "platform/engine/system/JsonParse.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// Being noreturn lets callers such as ReadJson end on this call without a return value.
[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& reason) {
    throw SceneDocumentError(file, path, reason);
}

// The tests run left to right, so the elements are indexed only once the value is known to be an
// array of three.
Vector3 ReadVector(const json& value, const std::string& file, const std::string& path) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number()) {
        Fail(file, path, "expected an array [x, y, z], found " + value.dump());
    }
    return Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

// name, tag, layer, active and the pose.
void ParseFields(const json& node, const std::string& file, const std::string& path, SceneObjectSpec& spec) {
    // The const operator[] of nlohmann::json must not be used with a missing key, so contains
    // comes first here and for the other fields.
    if (!node.contains("name") || !node["name"].is_string()) {
        Fail(file, path + "/name", "every object needs a name");
    }
    spec.name = node["name"].get<std::string>();
    if (node.contains("tag")) {
        if (!node["tag"].is_string()) {
            Fail(file, path + "/tag", "a tag is a string");
        }
        spec.tag = node["tag"].get<std::string>();
    }
    if (node.contains("layer")) {
        const json& layer = node["layer"];
        // The integer test turns away 3.5 and also 3.0, which JSON parsing stores as a float. The
        // range is tested in 64 bits before narrowing: 4294967296 is refused here, whereas cut to
        // 32 bits it would pass as layer 0.
        if (!layer.is_number_integer() || layer.get<int64_t>() < 0 || layer.get<int64_t>() > 31) {
            Fail(file, path + "/layer", "a layer is a whole number from 0 to 31");
        }
        spec.layer = layer.get<int32_t>();
    }
    if (node.contains("active")) {
        if (!node["active"].is_boolean()) {
            Fail(file, path + "/active", "active is true or false");
        }
        spec.active = node["active"].get<bool>();
    }
    // Pairs each key with the spec member it fills. A key left out keeps the default of
    // SceneObjectSpec, such as a scale of one.
    const std::pair<const char*, Vector3*> vectors[] = {
        {"position", &spec.position}, {"rotation", &spec.rotation}, {"scale", &spec.scale}};
    for (const auto& [key, target] : vectors) {
        if (node.contains(key)) {
            *target = ReadVector(node[key], file, path + "/" + key);
        }
    }
}

// Checks only that each component is an object of a registered type. Its settings are not looked
// at until BuildObject hands them to the registry, so a wrong setting does not stop the document
// from being parsed.
void ParseComponents(const json& list, const std::string& file, const std::string& path,
                     SceneObjectSpec& spec) {
    if (!list.is_array()) {
        Fail(file, path, "components are an array");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // For the third component of the first object this is "/objects/0/components/2".
        const std::string componentPath = path + "/" + std::to_string(i);
        const json& component = list[i];
        if (!component.is_object() || !component.contains("$type") || !component["$type"].is_string()) {
            Fail(file, componentPath, "a component is an object with a \"type\"");
        }
        const std::string type = component["$type"].get<std::string>();
        if (!ComponentRegistry::IsRegistered(type)) {
            Fail(file, componentPath + "/$type", "no component type \"" + type + "\" is registered");
        }
        // The two lists grow together, since BuildObject uses one index for both.
        spec.components.push_back(component);
        spec.componentPaths.push_back(componentPath);
    }
}

// An instance of a template: its name and pose only; the parts are the template's.
SceneObjectSpec ParseInstance(const json& node, const std::string& file, const std::string& path,
                              std::string_view extraKey) {
    // "tag", "layer", "components" and "children" are missing on purpose: giving one beside
    // "template" is an error rather than being silently ignored.
    static const char* const keys[] = {"name", "template", "active", "position", "rotation", "scale"};
    for (const auto& [key, value] : node.items()) {
        if (key != extraKey && std::find(std::begin(keys), std::end(keys), key) == std::end(keys)) {
            Fail(file, path + "/" + key,
                 "\"" + key + "\" does not go with \"template\": an instance's parts are its template's");
        }
    }
    // ParseObject has already seen that the key exists. An empty name is refused because
    // BuildObject takes an empty templateName to mean a plain object.
    if (!node["template"].is_string() || node["template"].get<std::string>().empty()) {
        Fail(file, path + "/template", "a template is named by its catalogue name");
    }
    SceneObjectSpec spec;
    spec.jsonPath = path;
    ParseFields(node, file, path, spec);
    spec.templateName = node["template"].get<std::string>();
    return spec;
}

SceneObjectSpec ParseObject(const json& node, const std::string& file, const std::string& path,
                            std::string_view extraKey) {
    static const char* const keys[] = {"name",     "tag",   "layer",      "active",  "position",
                                       "rotation", "scale", "components", "children"};
    // Has to come before the key lookups and the walk over the items, which expect an object.
    if (!node.is_object()) {
        Fail(file, path, "an object must be a JSON object");
    }
    // Branches off before the key check below, whose list does not hold "template".
    if (node.contains("template")) {
        return ParseInstance(node, file, path, extraKey);
    }
    for (const auto& [key, value] : node.items()) {
        if (key != extraKey && std::find(std::begin(keys), std::end(keys), key) == std::end(keys)) {
            Fail(file, path + "/" + key, "unknown field \"" + key + "\"");
        }
    }
    SceneObjectSpec spec;
    spec.jsonPath = path;
    ParseFields(node, file, path, spec);
    if (node.contains("components")) {
        ParseComponents(node["components"], file, path + "/components", spec);
    }
    if (node.contains("children")) {
        const json& list = node["children"];
        if (!list.is_array()) {
            Fail(file, path + "/children", "children are an array");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Children get an empty extraKey, so the extra key is accepted only on the object the
            // caller passed in. The index extends the path, as in "/objects/0/children/1".
            spec.children.push_back(ParseObject(list[i], file, path + "/children/" + std::to_string(i), {}));
        }
    }
    return spec;
}

// The names of the templates under construction, outermost first. TemplateBuildScope pushes and
// pops them, and BuildInstance asks through IsBuilding.
std::vector<std::string>& TemplatesBeingBuilt() {
    static std::vector<std::string>* names = new std::vector<std::string>(); // never destroyed
    return *names;
}

// The copy of the named template under `parent`, or null (reported) when it is missing or is
// being built (it would hold a copy of itself).
Ref<GameObject> BuildInstance(const SceneObjectSpec& spec, const Ref<Transform>& parent,
                              const SceneDocument::ErrorHandler& onError) {
    // Asked before Resources::Load, so a template that names itself ends here with a report
    // instead of being requested again from within its own build.
    if (TemplateBuildScope::IsBuilding(spec.templateName)) {
        onError(SettingError(spec.jsonPath + "/template",
                             "template \"" + spec.templateName + "\" would hold a copy of itself"));
        return nullptr;
    }
    Ref<GameObject> original = Resources::Load<GameObject>(spec.templateName);
    if (!original) {
        onError(SettingError(spec.jsonPath + "/template", "no template \"" + spec.templateName + "\""));
        return nullptr;
    }
    Ref<GameObject> copy = Object::Instantiate(original, parent, false);
    copy->SetName(spec.name);
    return copy;
}

// Builds one object and, by recursion, its children. It always returns an object: when
// BuildInstance gives null, control falls through to the plain path, which makes an object with
// the spec's name and pose and no components or children.
Ref<GameObject> BuildObject(const SceneObjectSpec& spec, const Ref<Transform>& parent, DocumentLinks& links,
                            const SceneDocument::ErrorHandler& onError) {
    Ref<GameObject> object = spec.templateName.empty() ? nullptr : BuildInstance(spec, parent, onError);
    if (object) {
        Ref<Transform> transform = object->transform();
        transform->SetLocalPosition(spec.position);
        transform->SetLocalEulerAngles(spec.rotation);
        transform->SetLocalScale(spec.scale);
        // Only false is applied. With "active" true or left out, the copy keeps the state it got
        // from its template.
        if (!spec.active) {
            object->SetActive(false);
        }
        return object;
    }
    object = GameObject::Create(spec.name);
    object->SetTag(spec.tag);
    object->SetLayer(spec.layer);
    Ref<Transform> transform = object->transform();
    // Top objects come with a null parent. The parent is set before the pose, so the local values
    // written next are relative to it and are not changed by the attachment.
    if (parent) {
        transform->SetParent(parent, false);
    }
    transform->SetLocalPosition(spec.position);
    transform->SetLocalEulerAngles(spec.rotation);
    transform->SetLocalScale(spec.scale);
    for (std::size_t i = 0; i < spec.components.size(); ++i) {
        // The try sits inside the loop so that one bad component is reported and the next ones are
        // still read.
        try {
            ComponentRegistry::Read(*object, spec.components[i], spec.componentPaths[i], links);
        } catch (const SettingError& error) {
            onError(error);
        } catch (const std::exception& error) {
            onError(SettingError(spec.componentPaths[i], error.what()));
        }
    }
    for (const SceneObjectSpec& child : spec.children) {
        BuildObject(child, object->transform(), links, onError);
    }
    // Comes last, so components and children are added before the object is switched off.
    if (!spec.active) {
        object->SetActive(false);
    }
    return object;
}

// Writes the keys that ParseObject accepts, defaults included. `top` is handed down unchanged
// because links are written relative to it. A template instance is written out as a plain object
// with all its parts, since no "template" key is produced.
json WriteObjectTree(const GameObject& object, const GameObject& top) {
    const Transform& transform = object.transformRef();
    json node = {{"name", object.name()},
                 {"tag", object.tag()},
                 {"layer", object.layer()},
                 {"active", object.activeSelf()},
                 {"position", WriteSetting(transform.localPosition(), top)},
                 {"rotation", WriteSetting(transform.localEulerAngles(), top)},
                 {"scale", WriteSetting(transform.localScale(), top)}};
    // Starting from json::array() makes an empty list come out as []. A default json would be
    // null, which ParseComponents refuses.
    json components = json::array();
    for (const Ref<Component>& component : object.components()) {
        components.push_back(ComponentRegistry::Write(*component.get(), top));
    }
    node["components"] = std::move(components);
    json children = json::array();
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        children.push_back(WriteObjectTree(*transform.GetChild(i)->gameObject().get(), top));
    }
    node["children"] = std::move(children);
    return node;
}

} // namespace

TemplateBuildScope::TemplateBuildScope(std::string name) {
    TemplatesBeingBuilt().push_back(std::move(name));
}

// Removes the last name, whichever it is, so scopes have to end in the reverse order of their
// creation, as local variables do.
TemplateBuildScope::~TemplateBuildScope() {
    TemplatesBeingBuilt().pop_back();
}

// If A holds B and B holds A, the stack is [A, B] when B's part naming A is built, and the answer
// for A is true.
bool TemplateBuildScope::IsBuilding(std::string_view name) {
    const std::vector<std::string>& names = TemplatesBeingBuilt();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The base class is initialized before `path`, so the message is complete before jsonPath is moved
// from. An empty path, meaning the document itself, is shown as "/".
SceneDocumentError::SceneDocumentError(std::string file, std::string jsonPath, std::string reason)
    : std::runtime_error("scene document \"" + file + "\": " + (jsonPath.empty() ? "/" : jsonPath) + ": " +
                         reason),
      path(std::move(jsonPath)) {}

SceneObjectSpec SceneDocument::ParseObject(const json& node, const std::string& file, const std::string& path,
                                           std::string_view extraKey) {
    // The engine:: prefix picks the free function; without it the name would mean this method,
    // which would call itself forever.
    return engine::ParseObject(node, file, path, extraKey);
}

std::vector<SceneObjectSpec> SceneDocument::Parse(const json& document, const std::string& file) {
    if (!document.is_object()) {
        Fail(file, "", "a scene document is a JSON object");
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "$type" && key != "name" && key != "objects" && key != "navigation") {
            Fail(file, "/" + key, "unknown field \"" + key + "\"");
        }
    }
    // The comparison also fails for a "$type" that is not a string, so no separate type test is
    // needed.
    if (!document.contains("$type") || document["$type"] != "Scene") {
        Fail(file, "/$type", "the document is no scene (\"$type\": \"Scene\")");
    }
    if (document.contains("navigation") && !document["navigation"].is_boolean()) {
        Fail(file, "/navigation", "navigation is true or false");
    }
    // A scene that lost its object list would load as an empty level.
    if (!document.contains("objects")) {
        Fail(file, "/objects", "a scene lists its objects (\"objects\")");
    }
    std::vector<SceneObjectSpec> objects;
    const json& list = document["objects"];
    if (!list.is_array()) {
        Fail(file, "/objects", "objects are an array");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        objects.push_back(ParseObject(list[i], file, "/objects/" + std::to_string(i), {}));
    }
    return objects;
}

json SceneDocument::ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(file.string(), "", "cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    // A parse failure is rethrown as SceneDocumentError, so callers of ReadJson and ReadFile have
    // one exception type to catch for both unreadable files and bad JSON.
    try {
        return ParseJson(text.str(), file.string());
    } catch (const JsonParseError& error) {
        Fail(file.string(), error.jsonPath(), "is not JSON: " + error.reason());
    }
}

std::vector<SceneObjectSpec> SceneDocument::ReadFile(const std::filesystem::path& file) {
    return Parse(ReadJson(file), file.string());
}

std::vector<Ref<GameObject>> SceneDocument::Build(const std::vector<SceneObjectSpec>& objects,
                                                  const std::string& file, const ErrorHandler& onError) {
    // The default handler holds `file` by reference, which is enough because `report` lives only
    // as long as this call.
    const ErrorHandler report = onError ? onError : [&file](const SettingError& error) {
        Log::Write(LogLevel::Error, "content", "scene document \"" + file + "\": " + error.what());
    };
    DocumentLinks links;
    std::vector<Ref<GameObject>> tops;
    for (const SceneObjectSpec& spec : objects) {
        tops.push_back(BuildObject(spec, nullptr, links, report));
    }
    // Waits until every tree is built, so a link may point to an object that comes later in the
    // document. `tops` has one entry per spec, in the same order.
    links.Resolve(tops, report);
    return tops;
}

json SceneDocument::WriteObject(const GameObject& top) {
    return WriteObjectTree(top, top);
}

void SceneDocument::RegisterSceneFolder(const std::filesystem::path& folder) {
    // A document with "navigation": true gets its navigation mesh once its objects are awake
    // (their colliders are then live); the scene-loaded callbacks run at that point.
    static bool* navigationPending = nullptr;
    // The flag and the callback are made on the first call only. Further folders share them, so a
    // loaded scene does not trigger the mesh build once per folder.
    if (navigationPending == nullptr) {
        navigationPending = new bool(false); // never destroyed, like the engine's other registries
        SceneManager::AddSceneLoaded([](Scene, LoadSceneMode) {
            // The flag is cleared before the build, so a later scene that does not ask for
            // navigation gets no new mesh.
            if (*navigationPending) {
                *navigationPending = false;
                NavMesh::BuildFromStaticColliders();
            }
        });
    }
    SceneManager::AddSceneSource([folder](std::string_view name) -> std::optional<SceneManager::Builder> {
        const std::filesystem::path file = folder / (std::string(name) + ".json");
        // With an error_code, exists does not throw; a path that cannot be examined counts as
        // absent, and the source answers nullopt.
        std::error_code error;
        if (!std::filesystem::exists(file, error)) {
            return std::nullopt;
        }
        // The builder keeps its own copy of the path and reads the file when it is run, so an
        // edited document takes effect at the next load.
        return SceneManager::Builder([file] {
            try {
                const json document = ReadJson(file);
                // Parse finishes before Build starts, so a malformed document creates no objects.
                // It has also checked that "navigation" is a boolean if present, which the value
                // call after it relies on.
                Build(Parse(document, file.string()), file.string());
                *navigationPending = document.value("navigation", false);
            } catch (const SceneDocumentError& failure) {
                Log::Write(LogLevel::Error, "content", failure.what());
            }
        });
    });
}

} // namespace engine
