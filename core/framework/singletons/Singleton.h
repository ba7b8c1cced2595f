#pragma once

#include "core/framework/singletons/SingletonCarrier.h"
#include "core/framework/singletons/SingletonTypeName.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <concepts>

namespace game {

// The scene singleton: as PersistentSingleton, but its carrier "__{TYPENAME}__"
// belongs to the active scene and is destroyed with it; the next use after that
// makes a new one.
template <typename T> class Singleton : public engine::Behaviour {
public:
    static engine::Ref<T> Instance() {
        static_assert(std::derived_from<T, Singleton<T>>, "T derives from Singleton<T>");
        static_assert(SingletonNamed<T>, "T declares `static constexpr std::string_view typeName`");
        static_assert(detail::DeclaresItsOwnName<T>(), "T::typeName is T's own simple name");
        if (!_instance) {
            _instance = detail::MakeSingletonCarrier<T>(false);
        }
        return _instance;
    }

protected:
    Singleton() = default;

    static inline engine::Ref<T> _instance;
};

} // namespace game
