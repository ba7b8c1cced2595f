#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/SettingJson.h"

namespace engine {

// The links of one document being built: each names an object by its path from the document's
// top ("Popup/Root/Loading": a top object's name first, then its descendants' names) and is set
// once the whole document is built.
class DocumentLinks {
public:
    // `set` gets the named object and answers false when it lacks what the link wants.
    void Add(std::string objectPath, std::string jsonPath, std::string wanted,
             std::function<bool(GameObject&)> set);
    // Sets every link against the document's top objects; a path naming no object, or an object
    // without the linked component, is reported through `onError` and leaves its link empty.
    void Resolve(const std::vector<Ref<GameObject>>& tops,
                 const std::function<void(const SettingError&)>& onError);

    // The object at `objectPath` under `tops`, or null.
    static Ref<GameObject> FindByPath(const std::vector<Ref<GameObject>>& tops, std::string_view objectPath);
    // The path of `object` from `top` (its name first); empty when it is not under `top`.
    static std::string PathOf(const GameObject& object, const GameObject& top);

private:
    struct Link {
        std::string objectPath;
        std::string jsonPath;
        std::string wanted;
        std::function<bool(GameObject&)> set;
    };
    std::vector<Link> links;
};

// The value forms of component settings: bool, whole numbers, floats, strings, vectors [x, y] and
// [x, y, z], colours [r, g, b, a], enumerations as their number (or their member name,
// when the enumeration has names: HasSettingNames), lists as arrays, records with a
// field list as objects, a link to an object or component of the same document as its path
// (null: none), an asset (a sprite, a clip) as its resource path.
namespace settings_detail {

using field_detail::IsVector;
template <class T> struct RefTarget { using type = void; };
template <class T> struct RefTarget<Ref<T>> { using type = T; };
// A link names a part of the document; any other Ref names an asset.
template <class T> constexpr bool IsLink = std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>;

// An enumeration whose members have names: its namespace declares, for argument-dependent lookup,
// SettingMemberOf(E*, std::string_view) -> std::optional<E> (a member name) and
// SettingNameOf(E) -> std::string (the member's name, or the number for no member).
template <class E>
concept HasSettingNames = std::is_enum_v<E> && requires(E value, std::string_view name) {
    {SettingMemberOf(static_cast<E*>(nullptr), name)};
    { SettingNameOf(value) } -> std::convertible_to<std::string>;
};

// The component or object a link wants on the named object.
template <class T> Ref<T> LinkTarget(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Ref<GameObject>::From(&object);
    } else {
        return object.GetComponent<T>();
    }
}

} // namespace settings_detail

template <class T> void ReadSetting(const nlohmann::json& json, const std::string& path, T& out);

template <HasFields T> void ReadSettingFields(const nlohmann::json& json, const std::string& path, T& out) {
    if (!json.is_object()) {
        ThrowWrongType(json, path, "an object");
    }
    std::vector<std::string_view> known;
    ForEachStoredField<T>([&](const auto& field) {
        known.push_back(field.name);
        auto found = json.find(std::string(field.name));
        if (found != json.end()) {
            field.Visit(
                out, [&](auto& value) { ReadSetting(*found, path + "/" + std::string(field.name), value); });
        }
    });
    ExpectKnownKeys(json, path, known);
}

template <class T> void ReadSetting(const nlohmann::json& json, const std::string& path, T& out) {
    using namespace settings_detail;
    if constexpr (requires { ReadPlainValue(json, path, out); }) {
        ReadPlainValue(json, path, out);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (HasSettingNames<T>) {
            if (json.is_string()) {
                const auto member = SettingMemberOf(static_cast<T*>(nullptr), json.get<std::string>());
                if (!member) {
                    throw SettingError(path, json.dump() + " is no member of this enumeration");
                }
                out = *member;
                return;
            }
        }
        int32_t number = 0;
        ReadPlainValue(json, path, number);
        out = static_cast<T>(number);
    } else if constexpr (HasFields<T>) {
        ReadSettingFields(json, path, out);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            ThrowWrongType(json, path, "an array");
        }
        out.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            ReadSetting(json[i], path + "/" + std::to_string(i), element);
            out.push_back(std::move(element));
        }
    } else {
        using Target = typename RefTarget<T>::type;
        static_assert(!std::is_void_v<Target> && !IsLink<Target>,
                      "no document form for this setting (links are read by ReadComponentSettings)");
        if (json.is_null()) {
            out = nullptr;
            return;
        }
        if (!json.is_string()) {
            ThrowWrongType(json, path, "a resource path");
        }
        out = Resources::Load<Target>(json.get<std::string>());
        if (!out) {
            throw SettingError(path, "no resource \"" + json.get<std::string>() + "\"");
        }
    }
}

// Reads a component's settings (an object of its field list's names, plus "$type") into
// `component`; links are handed to `links` and set once the document is built.
template <HasFields T>
void ReadComponentSettings(const Ref<T>& component, const nlohmann::json& json, const std::string& path,
                           DocumentLinks& links) {
    using namespace settings_detail;
    std::vector<std::string_view> known{"$type"};
    ForEachStoredField<T>([&](const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        using Value = typename Field::Value;
        known.push_back(field.name);
        auto found = json.find(std::string(field.name));
        if (found == json.end()) {
            return;
        }
        const std::string at = path + "/" + std::string(field.name);
        if constexpr (IsLink<typename RefTarget<Value>::type>) {
            using Target = typename RefTarget<Value>::type;
            if (found->is_null()) {
                field.Set(*component, nullptr);
            } else if (!found->is_string()) {
                ThrowWrongType(*found, at, "an object path");
            } else {
                links.Add(found->template get<std::string>(), at, TypeName(typeid(Target)),
                          [component, field](GameObject& object) {
                              Ref<Target> target = LinkTarget<Target>(object);
                              field.Set(*component, target);
                              return static_cast<bool>(target);
                          });
            }
        } else {
            field.Visit(*component, [&](auto& value) { ReadSetting(*found, at, value); });
        }
    });
    ExpectKnownKeys(json, path, known);
}

// The document form of a value, as ReadSetting reads it; a link as its path from `top` (empty when
// it leads out of `top`'s tree), an asset as its name.
template <class T> nlohmann::json WriteSetting(const T& value, const GameObject& top) {
    using namespace settings_detail;
    if constexpr (HasSettingNames<T>) {
        return SettingNameOf(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(value);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return {value.x, value.y};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return {value.x, value.y, value.z};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (HasFields<T>) {
        nlohmann::json object = nlohmann::json::object();
        ForEachStoredField<T>([&](const auto& field) {
            object[std::string(field.name)] = WriteSetting(field.Get(value), top);
        });
        return object;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& element : value) {
            array.push_back(WriteSetting(element, top));
        }
        return array;
    } else if constexpr (!std::is_void_v<typename RefTarget<T>::type>) {
        using Target = typename RefTarget<T>::type;
        if (!value) {
            return nullptr;
        }
        if constexpr (std::is_same_v<Target, GameObject>) {
            return DocumentLinks::PathOf(*value, top);
        } else if constexpr (IsLink<Target>) {
            return DocumentLinks::PathOf(value->owner(), top);
        } else {
            return value->name();
        }
    } else {
        return value;
    }
}

} // namespace engine
