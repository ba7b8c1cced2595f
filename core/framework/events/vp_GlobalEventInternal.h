#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace game {

// The one name table shared by every form of the event bus, and the bus's own
// errors. The table is made, empty, on first use and lives for the whole run:
// nothing clears it and no entry is ever taken out.
class vp_GlobalEventInternal {
public:
    // The listener list of one name. `listenerType` is the listener type of the
    // form that first registered the name; every later use must match it.
    // `version` changes whenever the list changes, so a send can tell that a
    // listener changed the list it is walking.
    struct ListenerListBase {
        explicit ListenerListBase(const std::type_info& type) : listenerType(&type) {}
        virtual ~ListenerListBase() = default;
        virtual std::size_t Count() const = 0;

        const std::type_info* listenerType;
        uint64_t version = 0;
    };

    template <typename Listener> struct ListenerList final : ListenerListBase {
        ListenerList() : ListenerListBase(typeid(Listener)) {}
        std::size_t Count() const override { return listeners.size(); }

        std::vector<Listener> listeners;
    };

    // Names compare ordinally (case-sensitive); lookups by string_view make no key.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using CallbackTable =
        std::unordered_map<std::string, std::unique_ptr<ListenerListBase>, NameHash, std::equal_to<>>;

    class SendException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    class UnregisterException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static CallbackTable& Callbacks();

    // Make (do not raise) the error for a name that has no entry.
    static SendException ShowSendException(std::string_view name);
    static UnregisterException ShowUnregisterException(std::string_view name);

    // Raises the invalid-cast error for `name`, used as `usedType` while registered as `registeredType`.
    [[noreturn]] static void ThrowInvalidCast(std::string_view name, const std::type_info& registeredType,
                                              const std::type_info& usedType);
    // Raises the invalid-operation error of a list changed during its own send.
    [[noreturn]] static void ThrowChangedDuringSend(std::string_view name);
};

} // namespace game
