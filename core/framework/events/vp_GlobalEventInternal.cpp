#include "core/framework/events/vp_GlobalEventInternal.h"

#include "core/framework/events/EventErrors.h"

#include <cstdlib>
#include <cxxabi.h>

namespace game {

namespace {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    std::string name = demangled;
    std::free(demangled);
    return name;
}

} // namespace

vp_GlobalEventInternal::CallbackTable& vp_GlobalEventInternal::Callbacks() {
    // Never destroyed: listeners hold shared references to engine objects, which
    // must not be released during static destruction at exit.
    static CallbackTable* table = new CallbackTable();
    return *table;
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
