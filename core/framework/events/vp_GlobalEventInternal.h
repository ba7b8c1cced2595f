#pragma once

#include "core/framework/events/EventName.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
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

        std::string name;
        // The text of a compile-time name already found equal to `name`, so the next
        // lookup by that constant compares a pointer, not the text.
        const char* constantText = nullptr;
        const std::type_info* listenerType;
        uint64_t version = 0;
        // Sends of this name under way (a listener may send it again).
        uint32_t sending = 0;
    };

    // `retired` keeps the listeners removed while the name is being sent, and with them
    // their targets, until the outermost send of the name ends: a listener that
    // unregisters itself is still running.
    template <typename Listener> struct ListenerList final : ListenerListBase {
        ListenerList() : ListenerListBase(typeid(Listener)) {}
        std::size_t Count() const override { return listeners.size(); }

        std::vector<Listener> listeners;
        std::vector<Listener> retired;
    };

    // Names to lists: open addressing on the names' hashes, so a lookup by an EventName
    // hashes nothing; names compare ordinally (case-sensitive). Lists are never taken out.
    class CallbackTable {
    public:
        // The list of the name, or null.
        ListenerListBase* Find(const EventName& name) const {
            if (slots.empty()) {
                return nullptr;
            }
            const std::size_t mask = slots.size() - 1;
            for (std::size_t i = name.Hash() & mask;; i = (i + 1) & mask) {
                const Slot& slot = slots[i];
                if (slot.list == nullptr) {
                    return nullptr;
                }
                if (slot.hash == name.Hash() && Matches(*slot.list, name)) {
                    return slot.list;
                }
            }
        }
        // Adds `list` under its name, which has no entry yet.
        ListenerListBase& Add(std::unique_ptr<ListenerListBase> list);
        std::size_t Size() const { return lists.size(); }

    private:
        struct Slot {
            uint64_t hash = 0;
            ListenerListBase* list = nullptr;
        };
        static bool Matches(ListenerListBase& list, const EventName& name) {
            const std::string_view text = name.Text();
            if (text.data() == list.constantText && text.size() == list.name.size()) {
                return true;
            }
            if (text != list.name) {
                return false;
            }
            if (name.IsConstant()) {
                list.constantText = text.data();
            }
            return true;
        }
        void Grow();

        std::vector<Slot> slots; // a power of two long, at most half full
        std::vector<std::unique_ptr<ListenerListBase>> lists;
    };

    class SendException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    class UnregisterException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Never destroyed: listeners hold shared references to engine objects, which
    // must not be released during static destruction at exit.
    static CallbackTable& Callbacks() {
        static CallbackTable* const table = new CallbackTable();
        return *table;
    }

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
