#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// The resource registry: assets by the game's resource paths ("LocalData/Data/LevelData",
// "DynamicObstacle/Box"). Three ways in:
// - templates: a builder that makes a GameObject tree; it runs once, on first load, and the
//   result is a template asset (never awake, not in any scene) for Instantiate to copy;
// - assets registered at a path with a loader run once on first load;
// - type loaders: for a type T, a function from path to asset, asked when nothing is registered
//   at the path (content documents plug in here).
// Loaded assets are kept (one instance per path and type). A missing resource yields null and a
// log line naming the path and the type.
class Resources {
public:
    using TemplateBuilder = std::function<Ref<GameObject>()>;

    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static void Register(std::string path, std::function<Ref<Object>()> loader);
    template <class T> static void AddTypeLoader(std::function<Ref<T>(std::string_view path)> loader);

    template <class T> static Ref<T> Load(std::string_view path);
    // Loads as Load does; the request completes at once and holds the asset.
    template <class T> static std::shared_ptr<class ResourceRequest> LoadAsync(std::string_view path);

    // Drops the loaded assets (the next Load builds or loads again); keeps registrations. A
    // template let go of is taken apart: handles kept to it test false.
    static void UnloadAll();
    // Drops registrations and loaded assets.
    static void ClearRegistry();

private:
    static Ref<Object> LoadAny(std::string_view path, const std::type_info& type,
                               const std::function<bool(const Ref<Object>&)>& isWanted);
    static void AddTypeLoaderAny(std::type_index type, std::function<Ref<Object>(std::string_view)> loader);
};

// The request of Resources::LoadAsync.
class ResourceRequest : public AsyncOperation {
public:
    Ref<Object> asset;
};

template <class T> void Resources::AddTypeLoader(std::function<Ref<T>(std::string_view path)> loader) {
    AddTypeLoaderAny(std::type_index(typeid(T)), [loader = std::move(loader)](std::string_view path) {
        return Ref<Object>(loader(path));
    });
}

template <class T> Ref<T> Resources::Load(std::string_view path) {
    static_assert(std::is_base_of_v<Object, T>, "resources are engine objects");
    if constexpr (std::is_base_of_v<Component, T>) {
        // A component type: the template at the path, seen through its component.
        Ref<GameObject> found = Load<GameObject>(path);
        return found ? found->template GetComponent<T>() : Ref<T>();
    }
    Ref<Object> found =
        LoadAny(path, typeid(T), [](const Ref<Object>& asset) { return static_cast<bool>(Cast<T>(asset)); });
    return Cast<T>(found);
}

template <class T> std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>();
    request->asset = Load<T>(path);
    request->SetProgress(1.0f);
    request->Complete();
    return request;
}

} // namespace engine
