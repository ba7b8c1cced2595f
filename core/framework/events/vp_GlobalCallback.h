#pragma once

#include "platform/engine/core/Ref.h"

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace game {

namespace detail {

// A target that is reference counted through std::enable_shared_from_this (every
// engine object is); a raw pointer to one still lets the listener share ownership.
template <typename T>
concept SharedFromThis = requires(T* target) {
    {target->weak_from_this().lock()};
};

} // namespace detail

template <typename Signature> class vp_GlobalListener;

// A bound listener of the event bus: a target object and one of its methods, or a
// free function (no target). Two listeners are equal when target and method are
// equal, so the site that unregisters builds a fresh listener for the same pair.
//
// Lifetime: when the target is reference counted (given as a std::shared_ptr or an
// engine::Ref, or as a raw pointer to an object managed through
// std::enable_shared_from_this, as `this` of every engine component is) the
// listener holds a shared reference, so a registered listener keeps its target
// alive until it is unregistered; so does an engine object's handle. A plain object given by raw pointer is
// not owned: it must stay alive while registered.
//
// A member listener with a null target, or a null method or function, is a null
// listener (tests false), which the bus refuses as a missing callback.
template <typename R, typename... Args> class vp_GlobalListener<R(Args...)> {
    static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "one send reaches several listeners, so arguments cannot be moved into them");

public:
    using Function = R (*)(Args...);

    vp_GlobalListener() = default;
    vp_GlobalListener(std::nullptr_t) {}

    // A free function or static method.
    vp_GlobalListener(Function function) {
        if (function != nullptr) {
            Bind<void, Function>(nullptr, function, &CallFunction);
        }
    }

    // A lambda without captures, taken as the function it converts to; two
    // lambda expressions are two functions, so only the same one compares equal.
    template <typename Lambda>
    requires(std::is_class_v<Lambda>&& std::is_convertible_v<Lambda, Function>)
        vp_GlobalListener(Lambda lambda)
        : vp_GlobalListener(static_cast<Function>(lambda)) {}

    // A method of the target (`this` at a registering site).
    template <typename T, typename C>
    requires std::derived_from<T, C> vp_GlobalListener(T* target, R (C::*method)(Args...)) {
        BindMethod(target, static_cast<C*>(target), method);
    }

    template <typename T, typename C>
    requires std::derived_from<T, C> vp_GlobalListener(const T* target, R (C::*method)(Args...) const) {
        BindMethod(target, static_cast<const C*>(target), method);
    }

    // A method of a shared target; the listener keeps the target alive.
    template <typename T, typename C>
    requires std::derived_from<T, C> vp_GlobalListener(const std::shared_ptr<T>& target,
                                                       R (C::*method)(Args...)) {
        if (target != nullptr && method != nullptr) {
            Bind<C>(static_cast<C*>(target.get()), method, &CallMethod<C, decltype(method)>);
            owner = target;
        }
    }

    template <typename T, typename C>
    requires std::derived_from<T, C> vp_GlobalListener(const std::shared_ptr<T>& target,
                                                       R (C::*method)(Args...) const) {
        if (target != nullptr && method != nullptr) {
            Bind<const C>(static_cast<const C*>(target.get()), method,
                          &CallMethod<const C, decltype(method)>);
            owner = target;
        }
    }

    // A method of an engine object by its handle; the listener keeps the object alive.
    template <typename T, typename C>
    requires std::derived_from<T, C> vp_GlobalListener(const engine::Ref<T>& target, R (C::*method)(Args...))
        : vp_GlobalListener(target.shared(), method) {}

    explicit operator bool() const { return invoker != nullptr; }

    bool operator==(const vp_GlobalListener& other) const {
        return invoker == other.invoker && target == other.target &&
               std::memcmp(method, other.method, sizeof(method)) == 0;
    }

    // Calls the listener; it must not be null.
    R operator()(Args... args) const { return invoker(*this, std::forward<Args>(args)...); }

    // The bound object (null for a free function), for identity only.
    const void* Target() const { return target; }
    // True when the listener shares ownership of its target.
    bool KeepsTargetAlive() const { return owner != nullptr; }

private:
    using Invoker = R (*)(const vp_GlobalListener&, Args...);

    // Wide enough for a pointer to a member function of any class without virtual bases.
    struct ProbeClass {};
    static constexpr std::size_t kMethodBytes = sizeof(void(ProbeClass::*)());

    template <typename T, typename C, typename Method> void BindMethod(T* object, C* base, Method method) {
        if (object == nullptr || method == nullptr) {
            return;
        }
        Bind<C>(base, method, &CallMethod<C, Method>);
        if constexpr (detail::SharedFromThis<T>) {
            owner = const_cast<std::remove_const_t<T>*>(object)->weak_from_this().lock();
        }
    }

    template <typename C, typename Method> void Bind(C* object, Method method, Invoker call) {
        static_assert(sizeof(Method) <= kMethodBytes, "method pointer wider than the listener's storage");
        target = const_cast<std::remove_const_t<C>*>(object);
        std::memcpy(this->method, &method, sizeof(Method));
        invoker = call;
    }

    static R CallFunction(const vp_GlobalListener& self, Args... args) {
        Function function;
        std::memcpy(&function, self.method, sizeof(Function));
        return function(std::forward<Args>(args)...);
    }

    // The method may register or unregister under the name being sent, which moves the
    // listener object while the call runs: what the call needs is copied first. The
    // target itself stays alive: the bus keeps a listener removed during its send
    // until the send ends.
    template <typename C, typename Method> static R CallMethod(const vp_GlobalListener& self, Args... args) {
        Method bound;
        std::memcpy(&bound, self.method, sizeof(Method));
        C* object = static_cast<C*>(self.target);
        return (object->*bound)(std::forward<Args>(args)...);
    }

    Invoker invoker = nullptr;
    void* target = nullptr;
    unsigned char method[kMethodBytes] = {};
    std::shared_ptr<void> owner;
};

// The listener types of the bus forms: `vp_GlobalCallback<>` takes no argument,
// `vp_GlobalCallback<T, U>` two; the returning forms name the result first:
// `vp_GlobalCallbackReturn<R, T>` is a listener taking a T and returning an R.
template <typename... Args> using vp_GlobalCallback = vp_GlobalListener<void(Args...)>;
template <typename R, typename... Args> using vp_GlobalCallbackReturn = vp_GlobalListener<R(Args...)>;

} // namespace game
