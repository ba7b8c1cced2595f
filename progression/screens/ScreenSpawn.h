#pragma once

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "ui/battle/FPSUIControl.h"

#include <string>

namespace game {

// A progression screen of type T from the pool of its template (`T::TemplatePath`), its opening
// logged through the screen opener; null (logged) when the template or its component is missing.
template <class T> engine::Ref<T> SpawnScreen() {
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(T::TemplatePath);
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, std::string("no template \"") + T::TemplatePath + "\"");
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(prefab);
    engine::Ref<T> screen = copy->GetComponent<T>();
    if (!screen) {
        engine::Log::Game(engine::LogLevel::Error, std::string("template \"") + T::TemplatePath +
                                                       "\" has no " + std::string(T::typeName));
        PoolManager::ReleaseObject(copy);
        return nullptr;
    }
    FPSUIControl::OpenScreen(std::string(T::typeName));
    return screen;
}

} // namespace game
