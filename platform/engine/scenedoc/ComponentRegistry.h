#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/scenedoc/ComponentSettings.h"

namespace engine {

// The one registry of the component types that scene and template documents may place, read by
// the game and by contentcheck alike. A document's component entry is {"$type": "<name>",
// ...settings}; the settings are the fields of the type's field list under their names (value
// forms: ComponentSettings.h), and a link to an object or component of the same document is its
// object path from the document's top ("Popup/Root/Loading").
//
// Adding a component type:
//  1. Give the class a field list (engine/core/FieldList.h), links as Ref fields:
//         static constexpr auto Fields() {
//             return std::tuple{Field<&Door::openSeconds>("openSeconds"), Field<&Door::hinge>("hinge")};
//         }
//     and, when it has links, `void RemapReferences(const CloneMap& map) override { RemapLinks(*this, map);
//     }` so that copies made by Instantiate (the pools) link into the copy.
//  2. Add one line to its subsystem's component list (the engine's are in ComponentRegistry.cpp;
//     a game subsystem has its own <Subsystem>Components::Register, called by GameComponents):
//         ComponentRegistry::Register<Door>();
//     Documents name the type by its class name without namespaces ("$type": "Door", TypeName.h),
//     never by a string written at the registration.
// A type whose settings are no field list registers a reader of its own with RegisterReader<T>.
class ComponentRegistry {
public:
    // Adds the component an entry describes to `object`; throws SettingError (with the JSON path
    // under `jsonPath`) for bad settings. Links go to `links`.
    using Reader = std::function<void(GameObject& object, const nlohmann::json& settings,
                                      const std::string& jsonPath, DocumentLinks& links)>;
    using Writer = std::function<nlohmann::json(const Component& component, const GameObject& top)>;

    // A type without a field list has no settings (an entry holds its "$type" only).
    template <class T> static void Register();
    // `reader` reads the entries of T (under T's class name) in place of its field list.
    template <class T> static void RegisterReader(Reader reader) {
        AddReader(TypeName(typeid(T)), std::move(reader));
    }

    static bool IsRegistered(std::string_view type);
    // Reads one component entry (its "$type" must be registered).
    static void Read(GameObject& object, const nlohmann::json& entry, const std::string& jsonPath,
                     DocumentLinks& links);
    // The entry that describes `component` in a document whose top is `top`: {"$type", ...every
    // setting}; only {"$type"} for a type registered without a field list or not at all.
    static nlohmann::json Write(const Component& component, const GameObject& top);

private:
    static void Add(std::string type, std::type_index id, Reader reader, Writer writer);
    static void AddReader(std::string type, Reader reader);
};

template <class T> void ComponentRegistry::Register() {
    static_assert(std::is_base_of_v<Component, T>, "documents place components");
    const std::string type = TypeName(typeid(T));
    Add(
        type, std::type_index(typeid(T)),
        [](GameObject& object, const nlohmann::json& settings, const std::string& jsonPath,
           DocumentLinks& links) {
            if constexpr (HasFields<T>) {
                ReadComponentSettings(object.AddComponent<T>(), settings, jsonPath, links);
            } else {
                ExpectKnownKeys(settings, jsonPath, {"$type"});
                object.AddComponent<T>();
            }
        },
        [type](const Component& component, const GameObject& top) {
            nlohmann::json entry = nlohmann::json::object();
            if constexpr (HasFields<T>) {
                entry = WriteSetting(static_cast<const T&>(component), top);
            }
            entry["$type"] = type;
            return entry;
        });
}

} // namespace engine
