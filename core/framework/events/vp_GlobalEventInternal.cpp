/*
 * Adds listener lists to the bus's hash table, which owns them, and builds the errors the bus
 * forms raise. Add makes room through Grow before it places a list. The two Show functions return
 * an exception for the caller to throw, while the two Throw functions throw it themselves.
 */
#include "core/framework/events/vp_GlobalEventInternal.h"

#include "core/framework/events/EventErrors.h"

#include <cstdlib>
#include <cxxabi.h>

namespace game {

namespace {

// Falls back to the raw type name when demangling fails, so an error message can still be built.
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    std::string name = demangled;
    // __cxa_demangle allocates its result with malloc, so it is copied and then released with
    // free.
    std::free(demangled);
    return name;
}

} // namespace

vp_GlobalEventInternal::ListenerListBase&
vp_GlobalEventInternal::CallbackTable::Add(std::unique_ptr<ListenerListBase> list) {
    // Keeps at least half the slots empty, so the probe loop below always ends. With 64 slots the
    // 32nd list still fits (2 * 32 = 64), and the 33rd (66) doubles the table to 128.
    if (2 * (lists.size() + 1) > slots.size()) {
        Grow();
    }
    const uint64_t hash = HashEventName(list->name);
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    while (slots[i].list != nullptr) {
        i = (i + 1) & mask;
    }
    // The slot takes the raw pointer before the move empties `list`; the heap object itself stays
    // where it is.
    slots[i] = {hash, list.get()};
    lists.push_back(std::move(list));
    return *lists.back();
}

void vp_GlobalEventInternal::CallbackTable::Grow() {
    std::vector<Slot> grown(slots.empty() ? 64 : 2 * slots.size());
    // Sizes start at 64 and double, so they stay powers of two and size - 1 works as a mask.
    const std::size_t mask = grown.size() - 1;
    for (const Slot& slot : slots) {
        if (slot.list != nullptr) {
            std::size_t i = slot.hash & mask;
            while (grown[i].list != nullptr) {
                i = (i + 1) & mask;
            }
            grown[i] = slot;
        }
    }
    slots = std::move(grown);
}

vp_GlobalEventInternal::SendException vp_GlobalEventInternal::ShowSendException(std::string_view name) {
    return SendException("Attempting to Send the event " + std::string(name) +
                         " but vp_GlobalEvent has not registered this event.");
}

vp_GlobalEventInternal::UnregisterException
vp_GlobalEventInternal::ShowUnregisterException(std::string_view name) {
    return UnregisterException("Attempting to Unregister the event " + std::string(name) +
                               " but vp_GlobalEvent has not registered this event.");
}

void vp_GlobalEventInternal::ThrowInvalidCast(std::string_view name, const std::type_info& registeredType,
                                              const std::type_info& usedType) {
    throw InvalidCastError("Unable to cast the listeners of the event " + std::string(name) + " from " +
                           ReadableTypeName(registeredType) + " to " + ReadableTypeName(usedType) + ".");
}

void vp_GlobalEventInternal::ThrowChangedDuringSend(std::string_view name) {
    throw InvalidOperationError("The listener list of the event " + std::string(name) +
                                " was modified during its send; the send did not complete.");
}

} // namespace game
