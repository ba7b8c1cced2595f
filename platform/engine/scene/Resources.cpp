/*
 * Finds, loads and keeps assets by path in one process-wide state. A load goes through LoadAny,
 * which tries the assets already kept at the path, then the loader registered there, then the type
 * loaders of the requested type. Templates are ordinary registrations whose builder runs inside a
 * template scope. Registering at a path drops what was kept there, so the next load runs the new
 * loader.
 */
#include "platform/engine/scene/Resources.h"

#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/system/Log.h"

#include <map>
#include <vector>

namespace engine {

namespace {

// The maps are independent: loaded can be emptied while both kinds of loader stay, and later loads
// fill it again.
struct ResourceState {
    std::map<std::string, std::function<Ref<Object>()>, std::less<>> registered;
    std::map<std::type_index, std::vector<std::function<Ref<Object>(std::string_view)>>> typeLoaders;
    // Loaded assets by path (a path may hold one asset per type through type loaders).
    std::map<std::string, std::vector<Ref<Object>>, std::less<>> loaded;
};

ResourceState& R() {
    static ResourceState* state = new ResourceState(); // never destroyed: outlives static objects
    return *state;
}

// Lets go of loaded assets; templates are taken apart, as links inside a tree hold it.
void Release(std::vector<Ref<Object>>& assets) {
    for (const Ref<Object>& asset : assets) {
        // The cast gives null for an empty reference and for an asset that is no GameObject, so
        // those are only let go of.
        if (auto* root = dynamic_cast<GameObject*>(asset.get())) {
            Lifecycle::ReleaseTemplate(*root);
        }
    }
    assets.clear();
}

void ReleaseAll() {
    for (auto& [path, assets] : R().loaded) {
        Release(assets);
    }
    R().loaded.clear();
}

} // namespace

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Register(std::move(path), [builder = std::move(builder)]() -> Ref<Object> {
        Lifecycle::TemplateScope scope;
        return builder();
    });
}

void Resources::Register(std::string path, std::function<Ref<Object>()> loader) {
    // Must come before the next line, which moves path away.
    R().loaded.erase(path); // holders keep the old asset: it is not taken apart
    R().registered[std::move(path)] = std::move(loader);
}

// Loaders of one type add up and are asked in the order they were added; the first wanted asset
// wins.
void Resources::AddTypeLoaderAny(std::type_index type, std::function<Ref<Object>(std::string_view)> loader) {
    R().typeLoaders[type].push_back(std::move(loader));
}

Ref<Object> Resources::LoadAny(std::string_view path, const std::type_info& type,
                               const std::function<bool(const Ref<Object>&)>& isWanted) {
    ResourceState& r = R();
    auto entry = r.loaded.find(path); // a warm load makes no key
    if (entry == r.loaded.end()) {
        entry = r.loaded.emplace(std::string(path), std::vector<Ref<Object>>()).first;
    }
    // This reference stays good while a loader loads other paths, since std::map does not move its
    // elements on insert.
    std::vector<Ref<Object>>& loaded = entry->second;
    for (const Ref<Object>& asset : loaded) {
        if (asset && isWanted(asset)) {
            return asset;
        }
    }
    std::erase_if(loaded, [](const Ref<Object>& asset) { return !asset; }); // destroyed: load again
    // An empty result falls through to the type loaders, but an asset of another type ends the
    // load and is not kept.
    if (auto registered = r.registered.find(path); registered != r.registered.end()) {
        Ref<Object> asset;
        Guarded("Loading resource '" + std::string(path) + "'", nullptr,
                [&] { asset = registered->second(); });
        if (asset && isWanted(asset)) {
            loaded.push_back(asset);
            return asset;
        }
        if (asset) {
            Log::Warning("Resources.Load: '" + std::string(path) + "' is a " + TypeNameOf(*asset.get()) +
                         ", not a " + TypeName(type) + "; nothing loaded");
            return nullptr;
        }
    }
    // The lookup is by exact type: a loader added for a derived type is not asked for its base.
    if (auto loaders = r.typeLoaders.find(std::type_index(type)); loaders != r.typeLoaders.end()) {
        for (const auto& loader : loaders->second) {
            Ref<Object> asset;
            Guarded("Loading resource '" + std::string(path) + "'", nullptr, [&] { asset = loader(path); });
            if (asset && isWanted(asset)) {
                loaded.push_back(asset);
                return asset;
            }
        }
    }
    // The miss is not remembered, so a later load of the path asks the loaders again.
    Log::Warning("Resources.Load: no " + TypeName(type) + " at '" + std::string(path) + "'");
    return nullptr;
}

void Resources::UnloadAll() {
    ReleaseAll();
}

void Resources::ClearRegistry() {
    R().registered.clear();
    R().typeLoaders.clear();
    ReleaseAll();
}

} // namespace engine
