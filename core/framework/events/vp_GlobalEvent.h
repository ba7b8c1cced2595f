#pragma once

#include "core/framework/events/EventErrors.h"
#include "core/framework/events/EventName.h"
#include "core/framework/events/vp_GlobalCallback.h"
#include "core/framework/events/vp_GlobalEventInternal.h"
#include "core/framework/events/vp_GlobalEventMode.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace game {

namespace detail {

// Arguments that can be null are checked before a send; value types never are.
// A handle (engine::Ref, std::shared_ptr) is null when it holds nothing: a handle to
// a destroyed object is passed on. A string_view is null when it has no data (a
// default-constructed view), not when it is empty.
template <typename T> bool IsNullArgument(const T& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, std::string_view>) {
        return value.data() == nullptr;
    } else if constexpr (std::is_pointer_v<Plain> || std::is_null_pointer_v<Plain>) {
        return value == nullptr;
    } else if constexpr (requires {
                             { value.get() } -> std::convertible_to<const void*>;
                         }) {
        return value.get() == nullptr;
    } else if constexpr (requires { value == nullptr; } && !std::is_arithmetic_v<Plain>) {
        return value == nullptr;
    } else {
        return false;
    }
}

// The shared part of every bus form: one listener type `Listener`, one argument list.
template <typename Signature> class vp_GlobalEventForm;

template <typename R, typename... Args> class vp_GlobalEventForm<R(Args...)> {
public:
    using Listener = vp_GlobalListener<R(Args...)>;
    using List = vp_GlobalEventInternal::ListenerList<Listener>;

    // Appends `callback` to the name's list; a listener registered twice is called twice.
    static void Register(const EventName& name, Listener callback) {
        if (name.Text().empty()) {
            throw ArgumentMissingError("name");
        }
        if (!callback) {
            throw ArgumentMissingError("callback");
        }
        vp_GlobalEventInternal::ListenerListBase* entry = Find(name);
        if (entry == nullptr) {
            auto made = std::make_unique<List>();
            made->name = std::string(name.Text());
            entry = &vp_GlobalEventInternal::Callbacks().Add(std::move(made));
        }
        List& list = Cast(name, *entry);
        list.listeners.push_back(std::move(callback));
        ++list.version;
    }

    // Calls every listener of the name in registration order, on this call stack.
    // The list is walked in place: a listener that registers or unregisters under
    // the name being sent ends the send with an invalid-operation error once it
    // returns. A returning form gives the last listener's result, or R{} when none ran.
    static R Send(const EventName& name, Args... args,
                  vp_GlobalEventMode mode = vp_GlobalEventMode::DONT_REQUIRE_LISTENER) {
        if (name.Text().empty()) {
            throw ArgumentMissingError("name");
        }
        CheckArguments(args...);
        vp_GlobalEventInternal::ListenerListBase* entry = Find(name);
        if (entry == nullptr) {
            if (mode == vp_GlobalEventMode::REQUIRE_LISTENER) {
                throw vp_GlobalEventInternal::ShowSendException(name);
            }
            return R();
        }
        List& list = Cast(name, *entry);
        const SendScope scope(list);
        const uint64_t version = list.version;
        // A change of the list ends the walk before the next listener, so the bounds
        // taken here hold for every listener called.
        const Listener* listener = list.listeners.data();
        const Listener* const end = listener + list.listeners.size();
        if constexpr (std::is_void_v<R>) {
            for (; listener != end; ++listener) {
                (*listener)(args...);
                ThrowIfChanged(name, list, version);
            }
        } else {
            R result{};
            for (; listener != end; ++listener) {
                result = (*listener)(args...);
                ThrowIfChanged(name, list, version);
            }
            return result;
        }
    }

    // True when the table holds an entry for the name, also one whose listeners are all gone.
    static bool HasEvent(const EventName& name) {
        if (name.Text().data() == nullptr) {
            throw ArgumentMissingError("name");
        }
        return Find(name) != nullptr;
    }

protected:
    // An empty name or a name never registered is an error; a listener not in the list is not.
    static void UnregisterStrict(const EventName& name, const Listener& callback) {
        if (name.Text().empty()) {
            throw ArgumentMissingError("name");
        }
        if (!callback) {
            throw ArgumentMissingError("callback");
        }
        vp_GlobalEventInternal::ListenerListBase* entry = Find(name);
        if (entry == nullptr) {
            throw vp_GlobalEventInternal::ShowUnregisterException(name);
        }
        RemoveFirst(name, *entry, callback);
    }

    // Removes the first listener equal to `callback`; none equal is no error. During a
    // send of the name the removed listener is retired, not destroyed (see ListenerList).
    static void RemoveFirst(const EventName& name, vp_GlobalEventInternal::ListenerListBase& entry,
                            const Listener& callback) {
        List& list = Cast(name, entry);
        for (auto it = list.listeners.begin(); it != list.listeners.end(); ++it) {
            if (*it == callback) {
                if (list.sending > 0) {
                    list.retired.push_back(std::move(*it));
                }
                list.listeners.erase(it);
                ++list.version;
                return;
            }
        }
    }

    static vp_GlobalEventInternal::ListenerListBase* Find(const EventName& name) {
        return vp_GlobalEventInternal::Callbacks().Find(name);
    }

private:
    // Counts the sends of one list under way; the outermost one releases the retired listeners.
    class SendScope {
    public:
        explicit SendScope(List& list) : list(list) { ++list.sending; }
        SendScope(const SendScope&) = delete;
        SendScope& operator=(const SendScope&) = delete;
        ~SendScope() {
            if (--list.sending == 0 && !list.retired.empty()) {
                // Moved out first: a target's destructor may use the bus.
                const std::vector<Listener> released = std::move(list.retired);
                list.retired.clear();
            }
        }

    private:
        List& list;
    };

    static List& Cast(const EventName& name, vp_GlobalEventInternal::ListenerListBase& entry) {
        if (*entry.listenerType != typeid(Listener)) {
            vp_GlobalEventInternal::ThrowInvalidCast(name, *entry.listenerType, typeid(Listener));
        }
        return static_cast<List&>(entry);
    }

    static void CheckArguments(const Args&... args) {
        if constexpr (sizeof...(Args) > 0) {
            std::size_t position = 0;
            const auto check = [&position](const auto& value) {
                ++position;
                if (IsNullArgument(value)) {
                    throw ArgumentMissingError("arg" + std::to_string(position));
                }
            };
            (check(args), ...);
        }
    }

    static void ThrowIfChanged(const EventName& name, const List& list, uint64_t version) {
        if (list.version != version) {
            vp_GlobalEventInternal::ThrowChangedDuringSend(name);
        }
    }
};

} // namespace detail

// The event bus: names to listeners, shared by every form through
// vp_GlobalEventInternal::Callbacks(). A name is an EventName: the EventData constants
// carry their hash, a name given as text is hashed at the call. `vp_GlobalEvent<>` carries no argument,
// `vp_GlobalEvent<T>` .. `vp_GlobalEvent<T, U, V>` one to three; each name is used
// with one argument list for the whole run (another one is an invalid-cast error
// that changes nothing). Main thread only; nothing is locked.
//
// Usage: `vp_GlobalEvent<int>::Register(EventData::MODE_PickupWeapon, {this, &Me::OnPickup});`
// at enable, the same pair to `Unregister` at disable, and
// `vp_GlobalEvent<int>::Send(EventData::MODE_PickupWeapon, dropID);`.
template <typename... Args> class vp_GlobalEvent : public detail::vp_GlobalEventForm<void(Args...)> {
    using Form = detail::vp_GlobalEventForm<void(Args...)>;

public:
    using Callback = vp_GlobalCallback<Args...>;

    // Without argument: a name with no entry (also the empty name) is ignored.
    // With arguments: an empty name or a name never registered is an error.
    static void Unregister(const EventName& name, const Callback& callback) {
        if constexpr (sizeof...(Args) == 0) {
            if (name.Text().data() == nullptr) {
                throw ArgumentMissingError("name");
            }
            vp_GlobalEventInternal::ListenerListBase* entry = Form::Find(name);
            if (entry == nullptr) {
                return;
            }
            if (!callback) {
                throw ArgumentMissingError("callback");
            }
            Form::RemoveFirst(name, *entry, callback);
        } else {
            Form::UnregisterStrict(name, callback);
        }
    }
};

// The returning forms: `vp_GlobalEventReturn<R>` takes no argument and gives an R,
// `vp_GlobalEventReturn<R, T, U, V>` takes three. The result type comes first, as
// in a function type; the listener is `vp_GlobalCallbackReturn<R, Args...>`.
template <typename R, typename... Args>
class vp_GlobalEventReturn : public detail::vp_GlobalEventForm<R(Args...)> {
    static_assert(!std::is_void_v<R>, "a returning form returns a value; use vp_GlobalEvent");
    using Form = detail::vp_GlobalEventForm<R(Args...)>;

public:
    using Callback = vp_GlobalCallbackReturn<R, Args...>;

    // An empty name or a name never registered is an error, with or without arguments.
    static void Unregister(const EventName& name, const Callback& callback) {
        Form::UnregisterStrict(name, callback);
    }
};

} // namespace game
