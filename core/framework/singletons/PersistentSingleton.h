#pragma once

#include "core/framework/singletons/SingletonCarrier.h"
#include "core/framework/singletons/SingletonTypeName.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <concepts>

namespace game {

// Base of the long-lived managers: `T::Instance()` is the one T, made on first use
// on a new object named "__{TYPENAME}__" that is kept across scene loads. A T
// placed in a scene by hand is not the instance. When the instance or its object
// is destroyed, the next call makes a fresh one with default state. Main thread
// only; not locked.
//
//     class PoolManager : public PersistentSingleton<PoolManager> {
//     public:
//         static constexpr std::string_view typeName = "PoolManager";
//     };
template <typename T> class PersistentSingleton : public engine::Behaviour {
public:
    static engine::Ref<T> Instance() {
        static_assert(std::derived_from<T, PersistentSingleton<T>>, "T derives from PersistentSingleton<T>");
        static_assert(SingletonNamed<T>, "T declares `static constexpr std::string_view typeName`");
        static_assert(detail::DeclaresItsOwnName<T>(), "T::typeName is T's own simple name");
        if (!_instance) {
            _instance = detail::MakeSingletonCarrier<T>(true);
        }
        return _instance;
    }

protected:
    PersistentSingleton() = default;

    // Tests false once the component or its object is destroyed.
    static inline engine::Ref<T> _instance;
};

} // namespace game
