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
    ComponentRegistry::Register<NavigationAgent>("NavigationAgent");
    ComponentRegistry::Register<RagdollSwitch>("RagdollSwitch");
    ComponentRegistry::Register<FSMBehaviourController>("FSMBehaviourController");
    ComponentRegistry::Register<ShooterManager>("ShooterManager");
    ComponentRegistry::Register<MeleeManager>("MeleeManager");
    ComponentRegistry::Register<MeleeAttackObject>("MeleeAttackObject");
    ComponentRegistry::Register<NoiseListener>("NoiseListener");
    ComponentRegistry::Register<BodyPartDamageReceiver>("BodyPartDamageReceiver");
    ComponentRegistry::Register<FollowTargetComponent>("FollowTargetComponent");
    ComponentRegistry::Register<HeadTrack>("HeadTrack");
}

} // namespace kit
