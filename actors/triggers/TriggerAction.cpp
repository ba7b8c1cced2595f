/*
 * Passes one accepted arrival per arming to a callback, such as the one TriggerEscort installs.
 */
#include "actors/triggers/TriggerAction.h"

#include "platform/engine/physics/Collider.h"

namespace game {

void TriggerAction::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<engine::GameObject> object = other.gameObject();
    if (!isActive || !filter.Accepts(*object)) {
        return;
    }
    // Disarmed before the callback runs, so a callback that calls ResetTrigger leaves the volume
    // armed.
    isActive = false;
    if (triggerEvent) {
        triggerEvent(object);
    }
}

} // namespace game
