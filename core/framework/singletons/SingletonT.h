#pragma once

#include <memory>

namespace game {

// Base of a plain-class singleton: `T::Instance()` is made on first use through
// T's parameterless constructor and lives to the end of the run. A T whose
// constructor is not public names the base a friend:
//     friend class SingletonT<Settings>;
// Main thread only; not locked.
template <typename T> class SingletonT {
public:
    static T& Instance() {
        if (_instance == nullptr) {
            _instance.reset(new T());
        }
        return *_instance;
    }

protected:
    SingletonT() = default;

    static inline std::unique_ptr<T> _instance;
};

} // namespace game
