#include "weapons/HandWeaponComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "weapons/arms/FPSArm.h"
#include "weapons/arms/FPSArmController.h"
#include "weapons/arms/FPSArmSwaying.h"
#include "weapons/arms/FPSWeaponEquipOffset.h"
#include "weapons/arms/FPSWeaponSight.h"
#include "weapons/arms/FPSWeaponSwitchHand.h"
#include "weapons/arms/FPSZombieArm.h"
#include "weapons/bullettime/FPSBulletTime.h"
#include "weapons/grenade/FPSBulletExplode.h"
#include "weapons/grenade/FPSThrowWeapon.h"
#include "weapons/melee/FPSMeleeC4.h"
#include "weapons/melee/FPSMeleeHitBox.h"
#include "weapons/melee/FPSMeleeWeapon.h"

namespace game {

void HandWeaponComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FPSMeleeWeapon>("FPSMeleeWeapon");
    ComponentRegistry::Register<FPSMeleeC4>("FPSMeleeC4");
    ComponentRegistry::Register<FPSMeleeHitBox>("FPSMeleeHitBox");
    ComponentRegistry::Register<FPSThrowWeapon>("FPSThrowWeapon");
    ComponentRegistry::Register<FPSBulletExplode>("FPSBulletExplode");
    ComponentRegistry::Register<FPSArm>("FPSArm");
    ComponentRegistry::Register<FPSArmController>("FPSArmController");
    ComponentRegistry::Register<FPSArmSwaying>("FPSArmSwaying");
    ComponentRegistry::Register<FPSWeaponEquipOffset>("FPSWeaponEquipOffset");
    ComponentRegistry::Register<FPSWeaponSight>("FPSWeaponSight");
    ComponentRegistry::Register<FPSWeaponSwitchHand>("FPSWeaponSwitchHand");
    ComponentRegistry::Register<FPSZombieArm>("FPSZombieArm");
    ComponentRegistry::Register<FPSBulletTime>("FPSBulletTime");
    FPSMeleeWeapon::RegisterAnimationEvents();
    FPSMeleeC4::RegisterAnimationEvents();
    FPSThrowWeapon::RegisterAnimationEvents();
    FPSWeaponSwitchHand::RegisterAnimationEvents();
    FPSZombieArm::RegisterAnimationEvents();
}

} // namespace game
