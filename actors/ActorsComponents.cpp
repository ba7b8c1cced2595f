#include "actors/ActorsComponents.h"

#include "actors/AIC4Manager.h"
#include "actors/AIShadowHandle.h"
#include "actors/AIUseHealthPropManager.h"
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
    engine::ComponentRegistry::Register<Ragdoll>("Ragdoll");
    engine::ComponentRegistry::Register<AIC4Manager>("AIC4Manager");
    engine::ComponentRegistry::Register<AIShadowHandle>("AIShadowHandle");
    engine::ComponentRegistry::Register<AIUseHealthPropManager>("AIUseHealthPropManager");
    engine::ComponentRegistry::Register<AutoLockTarget>("AutoLockTarget");
    engine::ComponentRegistry::Register<AIShooter>("AIShooter");
    engine::ComponentRegistry::Register<AIMelee>("AIMelee");
    engine::ComponentRegistry::Register<AIZombie>("AIZombie");
    engine::ComponentRegistry::Register<AIHostage>("AIHostage");
}

} // namespace game
