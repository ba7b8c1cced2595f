/*
 * Registers the hand weapon, arm and crosshair components, then has the types that receive
 * animation events bind their own. Unlike the firearms, whose event table sits beside their
 * component list, each type here keeps its bindings in its own static function, and this file only
 * calls it.
 */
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
    ComponentRegistry::Register<FPSMeleeWeapon>();
    ComponentRegistry::Register<FPSMeleeC4>();
    ComponentRegistry::Register<FPSMeleeHitBox>();
    ComponentRegistry::Register<FPSThrowWeapon>();
    ComponentRegistry::Register<FPSBulletExplode>();
    ComponentRegistry::Register<FPSArm>();
    ComponentRegistry::Register<FPSArmController>();
    ComponentRegistry::Register<FPSArmSwaying>();
    ComponentRegistry::Register<FPSWeaponEquipOffset>();
    ComponentRegistry::Register<FPSWeaponSight>();
    ComponentRegistry::Register<FPSWeaponSwitchHand>();
    ComponentRegistry::Register<FPSZombieArm>();
    ComponentRegistry::Register<FPSBulletTime>();
    // Five of the thirteen types above have such a function. A new type with events needs both a
    // component line and a call here. There is no once-only guard, so each call of Register runs
    // these again.
    FPSMeleeWeapon::RegisterAnimationEvents();
    FPSMeleeC4::RegisterAnimationEvents();
    FPSThrowWeapon::RegisterAnimationEvents();
    FPSWeaponSwitchHand::RegisterAnimationEvents();
    FPSZombieArm::RegisterAnimationEvents();
}

} // namespace game
