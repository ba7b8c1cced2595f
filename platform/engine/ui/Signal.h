#pragma once

#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/ScratchLists.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The handle AddListener returns; RemoveListener takes it back. 0 is never issued.
using ListenerId = int64_t;

// A list of listeners called in the order they were added (widget events: clicks, value
// changes). Invoke works on the list as it was when the call began: a listener may remove
// itself or others (removed ones that have not run yet are skipped) or add new ones (they run
// from the next Invoke). A listener that throws is logged and the others still run.
//
// Listeners are either plain functions (removed by their id) or a method of a target (removed by
// id or by the same target and method). A target that is an engine object is held weakly: once
// it is gone or destroyed its listener is skipped.
template <class... Args> class Signal {
public:
    using Function = std::function<void(Args...)>;

    Signal() = default;
    // Listeners are wired at run time to particular objects, so a copied widget (Instantiate)
    // starts with none.
    Signal(const Signal&) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            RemoveAllListeners();
        }
        return *this;
    }

    ListenerId AddListener(Function call) {
        if (!call) {
            return 0;
        }
        return Add(nullptr, {}, std::move(call), {});
    }

    template <class T, class C>
    requires std::is_base_of_v<C, T> ListenerId AddListener(T* target, void (C::*method)(Args...)) {
        if (target == nullptr || method == nullptr) {
            return 0;
        }
        std::weak_ptr<const void> weak;
        if constexpr (requires { target->weak_from_this(); }) {
            weak = target->weak_from_this();
        }
        C* self = target;
        return Add(
            target, KeyOf(method), [self, method](Args... args) { (self->*method)(args...); },
            std::move(weak), IsDestroyedCheck(target));
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
            bool match = entry->id == id;
            entry->removed = entry->removed || match;
            return match;
        });
    }

    template <class T, class C> void RemoveListener(T* target, void (C::*method)(Args...)) {
        const void* key = target;
        MethodKey methodKey = KeyOf(method);
        std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
            bool match = entry->target == key && entry->method == methodKey;
            entry->removed = entry->removed || match;
            return match;
        });
    }

    void RemoveAllListeners() {
        for (const std::shared_ptr<Entry>& entry : entries) {
            entry->removed = true;
        }
        entries.clear();
    }

    int32_t listenerCount() const { return static_cast<int32_t>(entries.size()); }

    void Invoke(Args... args) const {
        // The list as the call began, on a reused list: a warm call allocates nothing.
        auto lease = ScratchLists<std::shared_ptr<Entry>>::Shared().Take();
        std::vector<std::shared_ptr<Entry>>& snapshot = *lease;
        snapshot.assign(entries.begin(), entries.end());
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (entry->removed || !entry->IsTargetAlive()) {
                continue;
            }
            std::shared_ptr<const void> hold = entry->weak.lock(); // the target may destroy itself
            try {
                entry->call(args...);
            } catch (...) {
                LogCaughtException("Signal listener", nullptr, std::current_exception());
            }
        }
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        ListenerId id = 0;
        const void* target = nullptr;
        MethodKey method{};
        Function call;
        bool held = false; // the target is weakly held
        std::weak_ptr<const void> weak;
        std::function<bool()> destroyed;
        bool removed = false;

        bool IsTargetAlive() const {
            if (!held) {
                return true;
            }
            return !weak.expired() && !(destroyed && destroyed());
        }
    };

    template <class M> static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer too large for its key");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T> static std::function<bool()> IsDestroyedCheck(T* target) {
        if constexpr (requires { target->IsDestroyed(); }) {
            return [target] { return target->IsDestroyed(); };
        } else {
            return {};
        }
    }

    ListenerId Add(const void* target, MethodKey method, Function call, std::weak_ptr<const void> weak,
                   std::function<bool()> destroyed = {}) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId;
        entry->target = target;
        entry->method = method;
        entry->call = std::move(call);
        entry->held = !weak.expired();
        entry->weak = std::move(weak);
        entry->destroyed = std::move(destroyed);
        entries.push_back(entry);
        return entry->id;
    }

    std::vector<std::shared_ptr<Entry>> entries;
    ListenerId lastId = 0;
};

} // namespace engine
