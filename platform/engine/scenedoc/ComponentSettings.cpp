#include "platform/engine/scenedoc/ComponentSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/core/Transform.h"

namespace engine {

SettingError::SettingError(std::string jsonPath, const std::string& reason)
    : std::invalid_argument((jsonPath.empty() ? "/" : jsonPath) + ": " + reason), path(std::move(jsonPath)),
      why(reason) {}

void DocumentLinks::Add(std::string objectPath, std::string jsonPath, std::string wanted,
                        std::function<bool(GameObject&)> set) {
    links.push_back({std::move(objectPath), std::move(jsonPath), std::move(wanted), std::move(set)});
}

void DocumentLinks::Resolve(const std::vector<Ref<GameObject>>& tops,
                            const std::function<void(const SettingError&)>& onError) {
    for (const Link& link : links) {
        Ref<GameObject> object = FindByPath(tops, link.objectPath);
        if (!object) {
            onError(SettingError(link.jsonPath, "no object \"" + link.objectPath + "\" in the document"));
        } else if (!link.set(*object)) {
            onError(SettingError(link.jsonPath, "\"" + link.objectPath + "\" has no " + link.wanted));
        }
    }
    links.clear();
}

namespace {

Ref<GameObject> ChildNamed(const GameObject& parent, std::string_view name) {
    const Transform& transform = parent.transformRef();
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        Ref<GameObject> child = transform.GetChild(i)->gameObject();
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

Ref<GameObject> DocumentLinks::FindByPath(const std::vector<Ref<GameObject>>& tops,
                                          std::string_view objectPath) {
    std::size_t end = objectPath.find('/');
    const std::string_view first = objectPath.substr(0, end);
    auto top = std::find_if(tops.begin(), tops.end(),
                            [&](const Ref<GameObject>& object) { return object && object->name() == first; });
    Ref<GameObject> at = top == tops.end() ? nullptr : *top;
    while (at && end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = objectPath.find('/', start);
        at = ChildNamed(*at, objectPath.substr(start, end == std::string_view::npos ? end : end - start));
    }
    return at;
}

std::string DocumentLinks::PathOf(const GameObject& object, const GameObject& top) {
    std::string path = object.name();
    const GameObject* at = &object;
    while (at != &top) {
        Ref<Transform> parent = at->transformRef().parent();
        if (!parent) {
            return "";
        }
        at = parent->gameObject().get();
        path = at->name() + "/" + path;
    }
    return path;
}

namespace settings_detail {

void WrongType(const nlohmann::json& json, const std::string& path, std::string_view wanted) {
    throw SettingError(path, "expected " + std::string(wanted) + ", found " + json.type_name() + " " +
                                 json.dump().substr(0, 40));
}

void ReadNumber(const nlohmann::json& json, const std::string& path, bool& out) {
    if (!json.is_boolean()) {
        WrongType(json, path, "true or false");
    }
    out = json.get<bool>();
}

void ReadNumber(const nlohmann::json& json, const std::string& path, int32_t& out) {
    if (!json.is_number_integer()) {
        WrongType(json, path, "a whole number");
    }
    const int64_t number = json.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        throw SettingError(path, json.dump() + " is out of the 32-bit range");
    }
    out = static_cast<int32_t>(number);
}

void ReadNumber(const nlohmann::json& json, const std::string& path, float& out) {
    if (!json.is_number()) {
        WrongType(json, path, "a number");
    }
    const double number = json.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        throw SettingError(path, json.dump() + " is out of the float range");
    }
    out = static_cast<float>(number);
}

void ReadFloats(const nlohmann::json& json, const std::string& path, float* out, std::size_t count) {
    static const char* const shapes[] = {"", "", "an array [x, y]", "an array [x, y, z]",
                                         "an array [r, g, b, a]"};
    if (!json.is_array() || json.size() != count) {
        WrongType(json, path, shapes[count]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        ReadNumber(json[i], path + "/" + std::to_string(i), out[i]);
    }
}

void ExpectKnownKeys(const nlohmann::json& object, const std::string& path,
                     const std::vector<std::string_view>& known) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw SettingError(path + "/" + key, "unknown setting \"" + key + "\"");
        }
    }
}

} // namespace settings_detail

} // namespace engine
