#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "platform/engine/scenedoc/ComponentSettings.h"

namespace game {

// Readers for component settings that are lists of links into the same document (a trap's
// mechanisms, an obstacle's animators), which a field list cannot read. A component registered
// with RegisterWithLists reads its field list as usual and each named list with its own reader.
namespace document_lists {

// The object or component that `json` (an object path, or null for none) names, handed to
// `store` once the document is built.
template <class Target, class Store>
void ReadLink(const nlohmann::json& json, const std::string& at, engine::DocumentLinks& links, Store store) {
    if (json.is_null()) {
        return;
    }
    if (!json.is_string()) {
        engine::ThrowWrongType(json, at, "an object path");
    }
    links.Add(json.get<std::string>(), at, engine::TypeName(typeid(Target)),
              [store](engine::GameObject& object) {
                  engine::Ref<Target> target;
                  if constexpr (std::is_same_v<Target, engine::Transform>) {
                      target = object.transform();
                  } else {
                      target = object.GetComponent<Target>();
                  }
                  store(target);
                  return static_cast<bool>(target);
              });
}

// A list of object paths into `(component->*member)`, one link per entry.
template <class T, class Target>
void ReadLinkList(const engine::Ref<T>& component, std::vector<engine::Ref<Target>> T::*member,
                  const nlohmann::json& list, const std::string& at, engine::DocumentLinks& links) {
    if (!list.is_array()) {
        engine::ThrowWrongType(list, at, "an array");
    }
    ((*component).*member).resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReadLink<Target>(list[i], at + "/" + std::to_string(i), links,
                         [component, member, i](engine::Ref<Target> target) {
                             ((*component).*member)[i] = std::move(target);
                         });
    }
}

// Registers T (under its class name): its field list, plus each (key, reader) list, where a reader is
// called as reader(component, json list, json path, links) with an empty array for a missing key.
template <class T, class... Lists> void RegisterWithLists(Lists... lists) {
    engine::ComponentRegistry::RegisterReader<T>(
        [lists...](engine::GameObject& object, const nlohmann::json& settings, const std::string& path,
                   engine::DocumentLinks& links) {
            nlohmann::json rest = settings;
            engine::Ref<T> component = object.AddComponent<T>();
            auto readList = [&](const auto& list) {
                nlohmann::json entries = nlohmann::json::array();
                if (auto found = rest.find(list.first); found != rest.end()) {
                    entries = *found;
                    rest.erase(found);
                }
                list.second(component, entries, path + "/" + list.first, links);
            };
            (readList(lists), ...);
            engine::ReadComponentSettings(component, rest, path, links);
        });
}

} // namespace document_lists

} // namespace game
