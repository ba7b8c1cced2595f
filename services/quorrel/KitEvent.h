#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace game {

// A multicast callback of the kit bridge. Subscribers are called in subscription order with
// the list of the moment the event is raised (one that subscribes or unsubscribes during a
// raise takes effect from the next raise). Safe to raise from another thread than the one
// that subscribes. A handler's exception ends the raise and goes to the raiser.
template <typename... Args> class KitEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    using Token = uint64_t;

    // Returns the token that unsubscribes this handler.
    Token Add(Handler handler) {
        std::lock_guard lock(mutex);
        subscribers.emplace_back(++lastToken, std::move(handler));
        return lastToken;
    }
    // Unknown or already removed tokens are ignored.
    void Remove(Token token) {
        std::lock_guard lock(mutex);
        std::erase_if(subscribers, [token](const auto& entry) { return entry.first == token; });
    }
    bool HasSubscribers() const {
        std::lock_guard lock(mutex);
        return !subscribers.empty();
    }
    // Nothing happens without subscribers.
    void Invoke(const Args&... args) const {
        std::vector<std::pair<Token, Handler>> now;
        {
            std::lock_guard lock(mutex);
            now = subscribers;
        }
        for (const auto& entry : now) {
            entry.second(args...);
        }
    }

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Token, Handler>> subscribers;
    Token lastToken = 0;
};

// A one-time report that is kept once raised: a handler added afterwards is called at once,
// so a late subscriber does not miss it.
class LatchedKitEvent {
public:
    using Handler = std::function<void()>;
    using Token = KitEvent<>::Token;

    Token Add(Handler handler) {
        const bool already = WasRaised();
        if (already) {
            handler();
        }
        return event.Add(std::move(handler));
    }
    void Remove(Token token) { event.Remove(token); }
    bool HasSubscribers() const { return event.HasSubscribers(); }
    void Invoke() {
        {
            std::lock_guard lock(mutex);
            raised = true;
        }
        event.Invoke();
    }
    bool WasRaised() const {
        std::lock_guard lock(mutex);
        return raised;
    }
    // Forgets the report (a new run of the kit, as in tests).
    void Reset() {
        std::lock_guard lock(mutex);
        raised = false;
    }

private:
    KitEvent<> event;
    mutable std::mutex mutex;
    bool raised = false;
};

} // namespace game
