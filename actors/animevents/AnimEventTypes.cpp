/*
 * Sends the event receiver to the component registry, while the state behaviours go through their
 * own registration functions because they are not components.
 */
#include "actors/animevents/AnimEventTypes.h"

#include "actors/animevents/AnimatorEventReceiver.h"
#include "actors/animevents/AnimatorEventRegister.h"
#include "actors/animevents/AnimatorSoundTrigger.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"

namespace game {

void AnimEventTypes::Register() {
    engine::ComponentRegistry::Register<AnimatorEventReceiver>();
    AnimatorEventRegister::RegisterType();
    RegisterAnimatorSoundTriggers();
}

} // namespace game
