#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

// Using a handle that holds nothing (operator-> on an empty Ref).
class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& what) : std::runtime_error(what) {}
};

// Using the engine state (hierarchy, components, activation, routines) of a destroyed object.
class MissingReferenceException : public std::runtime_error {
public:
    explicit MissingReferenceException(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void ThrowNullReference(const char* typeName);

// The handle to an engine object. A Ref shares ownership, so the memory stays valid while any
// holder (game code, a listener, a routine) keeps it; but once the object is destroyed the Ref
// tests false, compares equal to nullptr and IsAlive() says no. The object's plain fields can
// still be read through ->, its engine state throws MissingReferenceException (caught and logged
// at every callback boundary). Equality is identity; Refs hash by identity.
// Shared ownership does not free a loop: a component whose links can lead back to it (a body
// and its behaviour runner, two bodies targeting each other) lets go of them in OnDestroy.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> object) : ptr(std::move(object)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr(other.shared()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(Ref<U>&& other) : ptr(std::move(other).shared()) {}

    // The Ref of an object already owned by a Ref (e.g. `this` inside a component).
    static Ref From(T* object) {
        if (object == nullptr) {
            return Ref();
        }
        return Ref(std::static_pointer_cast<T>(object->shared_from_this()));
    }

    // Alive: set and not destroyed.
    explicit operator bool() const { return ptr && !ptr->IsDestroyed(); }

    T* operator->() const {
        if (!ptr) {
            ThrowNullReference(typeid(T).name());
        }
        return ptr.get();
    }
    T& operator*() const { return *operator->(); }

    // The raw object, possibly null or destroyed; never keep it past the current call.
    T* get() const { return ptr.get(); }
    const std::shared_ptr<T>& shared() const& { return ptr; }
    std::shared_ptr<T> shared() && { return std::move(ptr); }
    void reset() { ptr.reset(); }

    template <class U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(ptr.get()) == static_cast<const void*>(other.get());
    }
    // A destroyed object compares equal to nullptr, as it tests false.
    bool operator==(std::nullptr_t) const { return !static_cast<bool>(*this); }

private:
    std::shared_ptr<T> ptr;
};

template <class T> bool IsAlive(const Ref<T>& ref) {
    return static_cast<bool>(ref);
}

// The same object seen as a U, or an empty Ref when it is not one.
template <class U, class T> Ref<U> Cast(const Ref<T>& ref) {
    return Ref<U>(std::dynamic_pointer_cast<U>(ref.shared()));
}

// A new engine object outside any scene (assets, records). GameObjects and components are
// made with GameObject::Create and AddComponent instead.
template <class T, class... Args> Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

} // namespace engine

// By instance id rather than address, so an unordered container of Refs is walked in the same
// order in every run of one seed.
template <class T> struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return ref.get() == nullptr ? 0 : std::hash<int32_t>()(ref.get()->GetInstanceID());
    }
};
