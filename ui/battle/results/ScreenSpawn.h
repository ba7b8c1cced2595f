#pragma once

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"

#include <string>

namespace game {

// A screen of type T from the pool of its template `path`, or null (logged) when the template is
// missing or carries no T.
template <class T> engine::Ref<T> SpawnScreen(const std::string& path) {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, "no screen template \"" + path + "\"");
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(prefab);
    engine::Ref<T> screen = copy->GetComponent<T>();
    if (!screen) {
        engine::Log::Game(engine::LogLevel::Error,
                          "screen template \"" + path + "\" has no " + std::string(T::typeName));
        PoolManager::ReleaseObject(copy);
    }
    return screen;
}

} // namespace game
