#pragma once

#include "core/framework/singletons/SingletonTypeName.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/system/Assert.h"

namespace game::detail {

// Makes the carrier object "__TYPENAME__" with a fresh T on it. T's Awake (and
// OnEnable) run inside AddComponent, before the caller stores the instance, so
// T's creation callbacks must not ask for T's own instance.
template <typename T> engine::Ref<T> MakeSingletonCarrier(bool keepAcrossLoads) {
    static bool creating = false;
    FPS_ASSERT(!creating, "a singleton's creation callbacks do not ask for their own instance");
    creating = true;
    engine::Ref<engine::GameObject> carrier = engine::GameObject::Create(CarrierNameOf<T>());
    engine::Ref<T> instance = carrier->AddComponent<T>();
    creating = false;
    if (keepAcrossLoads) {
        engine::Object::DontDestroyOnLoad(carrier);
    }
    return instance;
}

} // namespace game::detail
