/*
 * Hands the kit's component types to the engine's component registry, one call for each type.
 */
#include "platform/kit/KitComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/combat/MeleeAttackObject.h"
#include "platform/kit/combat/MeleeManager.h"
#include "platform/kit/combat/ShooterManager.h"
#include "platform/kit/companion/FollowTargetComponent.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/headtrack/HeadTrack.h"
#include "platform/kit/navigation/NavigationAgent.h"
#include "platform/kit/perception/Noise.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

namespace kit {

void KitComponents::Register() {
    using engine::ComponentRegistry;
    // Only the type is passed, so there are no names or field lists here to keep in step with the
    // components. A component added to this list also needs its header included above, because the
    // template call names the type.
    ComponentRegistry::Register<NavigationAgent>();
    ComponentRegistry::Register<RagdollSwitch>();
    ComponentRegistry::Register<FSMBehaviourController>();
    ComponentRegistry::Register<ShooterManager>();
    ComponentRegistry::Register<MeleeManager>();
    ComponentRegistry::Register<MeleeAttackObject>();
    ComponentRegistry::Register<NoiseListener>();
    ComponentRegistry::Register<BodyPartDamageReceiver>();
    ComponentRegistry::Register<FollowTargetComponent>();
    ComponentRegistry::Register<HeadTrack>();
}

} // namespace kit
