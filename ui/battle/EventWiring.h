#pragma once

#include "core/framework/events/EventName.h"
#include "core/framework/events/vp_GlobalEvent.h"

namespace game {

// Registers (on) or unregisters (off) `self`'s `method` for the bus event `name`; the method's
// parameter list is the event's argument list.
template <class T, class... Args>
void WireEvent(bool on, const EventName& name, T* self, void (T::*method)(Args...)) {
    if (on) {
        vp_GlobalEvent<Args...>::Register(name, {self, method});
    } else {
        vp_GlobalEvent<Args...>::Unregister(name, {self, method});
    }
}

} // namespace game
