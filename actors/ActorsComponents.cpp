/*
 * Registers the kit's components and the game's own body components with the engine's component
 * registry, after making sure the game's behaviours are there. It belongs before the loading of
 * any document that names these types.
 */
#include "actors/ActorsComponents.h"

#include "actors/AIC4Manager.h"
#include "actors/AIShadowHandle.h"
#include "actors/AIUseHealthPropManager.h"
#include "actors/ConfigRagdoll.h"
#include "actors/Ragdoll.h"
#include "actors/behaviours/GameBehaviours.h"
#include "actors/hostage/AIHostage.h"
#include "actors/melee/AIMelee.h"
#include "actors/soldier/AIShooter.h"
#include "actors/zombie/AIZombie.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "platform/kit/KitComponents.h"
#include "weapons/AutoLockTarget.h"

namespace game {

void ActorsComponents::Register() {
    EnsureGameBehaviours();
    kit::KitComponents::Register();
    // Registration is by class, one line each. A new body component needs its own line here before
    // documents can place it, even if it already derives from Behaviour.
    engine::ComponentRegistry::Register<Ragdoll>();
    engine::ComponentRegistry::Register<ConfigRagdoll>();
    engine::ComponentRegistry::Register<AIC4Manager>();
    engine::ComponentRegistry::Register<AIShadowHandle>();
    engine::ComponentRegistry::Register<AIUseHealthPropManager>();
    engine::ComponentRegistry::Register<AutoLockTarget>();
    engine::ComponentRegistry::Register<AIShooter>();
    engine::ComponentRegistry::Register<AIMelee>();
    engine::ComponentRegistry::Register<AIZombie>();
    engine::ComponentRegistry::Register<AIHostage>();
}

} // namespace game
