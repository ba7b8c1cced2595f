#include "platform/engine/scenedoc/SceneDocument.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/JsonParse.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

using nlohmann::json;

std::map<std::string, SceneDocument::ComponentReader, std::less<>>& Readers();

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& reason) {
    throw SceneDocumentError(file, path, reason);
}

Vector3 ReadVector(const json& value, const std::string& file, const std::string& path) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number()) {
        Fail(file, path, "expected an array [x, y, z], found " + value.dump());
    }
    return Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

// Vector settings of a component ("center", "size").
Vector3 SettingVector(const json& settings, const char* key, Vector3 fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    if (!found->is_array() || found->size() != 3 || !(*found)[0].is_number() || !(*found)[1].is_number() ||
        !(*found)[2].is_number()) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be an array [x, y, z]");
    }
    return Vector3((*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>());
}

template <class T> T Setting(const json& settings, const char* key, T fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) {
            throw std::invalid_argument(std::string("\"") + key + "\" must be true or false");
        }
    } else {
        if (!found->is_number()) {
            throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
        }
    }
    return found->get<T>();
}

Color SettingColor(const json& settings, const char* key, Color fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    const bool numbers = found->is_array() && std::all_of(found->begin(), found->end(),
                                                          [](const json& v) { return v.is_number(); });
    if (!numbers || (found->size() != 3 && found->size() != 4)) {
        throw std::invalid_argument(std::string("\"") + key +
                                    "\" must be an array [r, g, b] or [r, g, b, a]");
    }
    const json& c = *found;
    return Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                 c.size() == 4 ? c[3].get<float>() : 1.0f);
}

// A named setting that must be one of `names`; gives its index (`fallback` when absent).
int SettingChoice(const json& settings, const char* key, std::initializer_list<const char*> names,
                  int fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    std::string list;
    int index = 0;
    for (const char* name : names) {
        if (found->is_string() && found->get<std::string>() == name) {
            return index;
        }
        list += (index++ == 0 ? "" : ", ") + std::string(name);
    }
    throw std::invalid_argument(std::string("\"") + key + "\" must be one of " + list);
}

std::string SettingText(const json& settings, const char* key, std::string fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) {
        return fallback;
    }
    if (!found->is_string()) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be a string");
    }
    return found->get<std::string>();
}

void RegisterRenderReaders(std::map<std::string, SceneDocument::ComponentReader, std::less<>>& readers) {
    readers["MeshRenderer"] = [](GameObject& object, const json& s) {
        const int mesh =
            SettingChoice(s, "mesh", {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"}, 3);
        auto material = MakeRef<Material>(SettingText(s, "shader", "Standard"), object.name());
        material->SetColor(SettingColor(s, "color", Color::white()));
        material->SetMainTexture(SettingText(s, "texture", ""));
        auto renderer = object.AddComponent<MeshRenderer>();
        renderer->SetMesh(static_cast<PrimitiveType>(mesh));
        renderer->SetSharedMaterial(material);
    };
    readers["Light"] = [](GameObject& object, const json& s) {
        auto light = object.AddComponent<Light>();
        light->type =
            static_cast<LightType>(SettingChoice(s, "lightType", {"Spot", "Directional", "Point"}, 2));
        light->color = SettingColor(s, "color", Color::white());
        light->intensity = Setting(s, "intensity", 1.0f);
        light->range = Setting(s, "range", 10.0f);
        light->spotAngle = Setting(s, "spotAngle", 30.0f);
    };
    readers["Camera"] = [](GameObject& object, const json& s) {
        auto camera = object.AddComponent<Camera>();
        camera->fieldOfView = Setting(s, "fieldOfView", 60.0f);
        camera->nearClipPlane = Setting(s, "nearClipPlane", 0.3f);
        camera->farClipPlane = Setting(s, "farClipPlane", 1000.0f);
        camera->depth = Setting(s, "depth", 0.0f);
        camera->clearFlags = static_cast<CameraClearFlags>(
            1 + SettingChoice(s, "clearFlags", {"Skybox", "SolidColor", "Depth", "Nothing"}, 0));
        camera->backgroundColor = SettingColor(s, "backgroundColor", camera->backgroundColor);
    };
}

void RegisterBuiltIns(std::map<std::string, SceneDocument::ComponentReader, std::less<>>& readers) {
    RegisterRenderReaders(readers);
    readers["BoxCollider"] = [](GameObject& object, const json& s) {
        auto box = object.AddComponent<BoxCollider>();
        box->SetCenter(SettingVector(s, "center", Vector3::zero()));
        box->SetSize(SettingVector(s, "size", Vector3::one()));
        box->SetIsTrigger(Setting(s, "isTrigger", false));
    };
    readers["SphereCollider"] = [](GameObject& object, const json& s) {
        auto sphere = object.AddComponent<SphereCollider>();
        sphere->SetCenter(SettingVector(s, "center", Vector3::zero()));
        sphere->SetRadius(Setting(s, "radius", 0.5f));
        sphere->SetIsTrigger(Setting(s, "isTrigger", false));
    };
    readers["CapsuleCollider"] = [](GameObject& object, const json& s) {
        auto capsule = object.AddComponent<CapsuleCollider>();
        capsule->SetCenter(SettingVector(s, "center", Vector3::zero()));
        capsule->SetRadius(Setting(s, "radius", 0.5f));
        capsule->SetHeight(Setting(s, "height", 2.0f));
        capsule->SetDirection(Setting(s, "direction", 1));
        capsule->SetIsTrigger(Setting(s, "isTrigger", false));
    };
}

std::map<std::string, SceneDocument::ComponentReader, std::less<>>& Readers() {
    static std::map<std::string, SceneDocument::ComponentReader, std::less<>> readers = [] {
        std::map<std::string, SceneDocument::ComponentReader, std::less<>> initial;
        RegisterBuiltIns(initial);
        return initial;
    }();
    return readers;
}

// name, tag, layer, active and the pose.
void ParseFields(const json& node, const std::string& file, const std::string& path, SceneObjectSpec& spec) {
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
    const std::pair<const char*, Vector3*> vectors[] = {
        {"position", &spec.position}, {"rotation", &spec.rotation}, {"scale", &spec.scale}};
    for (const auto& [key, target] : vectors) {
        if (node.contains(key)) {
            *target = ReadVector(node[key], file, path + "/" + key);
        }
    }
}

void ParseComponents(const json& list, const std::string& file, const std::string& path,
                     SceneObjectSpec& spec) {
    if (!list.is_array()) {
        Fail(file, path, "components are an array");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string componentPath = path + "/" + std::to_string(i);
        const json& component = list[i];
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
            Fail(file, componentPath, "a component is an object with a \"type\"");
        }
        const std::string type = component["type"].get<std::string>();
        if (!SceneDocument::IsComponentRegistered(type)) {
            Fail(file, componentPath + "/type", "no component type \"" + type + "\" is registered");
        }
        spec.components.push_back(component);
        spec.componentPaths.push_back(componentPath);
    }
}

SceneObjectSpec ParseObject(const json& node, const std::string& file, const std::string& path) {
    static const char* const keys[] = {"name",     "tag",   "layer",      "active",  "position",
                                       "rotation", "scale", "components", "children"};
    if (!node.is_object()) {
        Fail(file, path, "an object must be a JSON object");
    }
    for (const auto& [key, value] : node.items()) {
        if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys)) {
            Fail(file, path + "/" + key, "unknown field \"" + key + "\"");
        }
    }
    SceneObjectSpec spec;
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
            spec.children.push_back(ParseObject(list[i], file, path + "/children/" + std::to_string(i)));
        }
    }
    return spec;
}

void BuildObject(const SceneObjectSpec& spec, const Ref<Transform>& parent, const std::string& file) {
    Ref<GameObject> object = GameObject::Create(spec.name);
    object->SetTag(spec.tag);
    object->SetLayer(spec.layer);
    Ref<Transform> transform = object->transform();
    if (parent) {
        transform->SetParent(parent, false);
    }
    transform->SetLocalPosition(spec.position);
    transform->SetLocalEulerAngles(spec.rotation);
    transform->SetLocalScale(spec.scale);
    for (std::size_t i = 0; i < spec.components.size(); ++i) {
        const json& component = spec.components[i];
        const std::string type = component["type"].get<std::string>();
        try {
            Readers().find(type)->second(*object, component);
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Error, "content",
                       "scene document \"" + file + "\": " + spec.componentPaths[i] + ": " + error.what());
        }
    }
    for (const SceneObjectSpec& child : spec.children) {
        BuildObject(child, transform, file);
    }
    if (!spec.active) {
        object->SetActive(false);
    }
}

} // namespace

SceneDocumentError::SceneDocumentError(std::string file, std::string jsonPath, std::string reason)
    : std::runtime_error("scene document \"" + file + "\": " + (jsonPath.empty() ? "/" : jsonPath) + ": " +
                         reason),
      path(std::move(jsonPath)) {}

void SceneDocument::RegisterComponent(std::string type, ComponentReader reader) {
    Readers()[std::move(type)] = std::move(reader);
}

bool SceneDocument::IsComponentRegistered(std::string_view type) {
    return Readers().find(type) != Readers().end();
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
    if (!document.contains("$type") || document["$type"] != "Scene") {
        Fail(file, "/$type", "the document is no scene (\"$type\": \"Scene\")");
    }
    if (document.contains("navigation") && !document["navigation"].is_boolean()) {
        Fail(file, "/navigation", "navigation is true or false");
    }
    std::vector<SceneObjectSpec> objects;
    if (!document.contains("objects")) {
        return objects;
    }
    const json& list = document["objects"];
    if (!list.is_array()) {
        Fail(file, "/objects", "objects are an array");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        objects.push_back(ParseObject(list[i], file, "/objects/" + std::to_string(i)));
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
    try {
        return ParseJson(text.str(), file.string());
    } catch (const JsonParseError& error) {
        Fail(file.string(), error.jsonPath(), "is not JSON: " + error.reason());
    }
}

std::vector<SceneObjectSpec> SceneDocument::ReadFile(const std::filesystem::path& file) {
    return Parse(ReadJson(file), file.string());
}

void SceneDocument::Build(const std::vector<SceneObjectSpec>& objects, const std::string& file) {
    for (const SceneObjectSpec& spec : objects) {
        BuildObject(spec, nullptr, file);
    }
}

void SceneDocument::RegisterSceneFolder(const std::filesystem::path& folder) {
    // A document with "navigation": true gets its navigation mesh once its objects are awake
    // (their colliders are then live); the scene-loaded callbacks run at that point.
    static bool* navigationPending = nullptr;
    if (navigationPending == nullptr) {
        navigationPending = new bool(false); // never destroyed, like the engine's other registries
        SceneManager::AddSceneLoaded([](Scene, LoadSceneMode) {
            if (*navigationPending) {
                *navigationPending = false;
                NavMesh::BuildFromStaticColliders();
            }
        });
    }
    SceneManager::AddSceneSource([folder](std::string_view name) -> std::optional<SceneManager::Builder> {
        const std::filesystem::path file = folder / (std::string(name) + ".json");
        std::error_code error;
        if (!std::filesystem::exists(file, error)) {
            return std::nullopt;
        }
        return SceneManager::Builder([file] {
            try {
                const json document = ReadJson(file);
                Build(Parse(document, file.string()), file.string());
                *navigationPending = document.value("navigation", false);
            } catch (const SceneDocumentError& failure) {
                Log::Write(LogLevel::Error, "content", failure.what());
            }
        });
    });
}

} // namespace engine
