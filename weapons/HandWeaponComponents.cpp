#include "weapons/HandWeaponComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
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
    FPSMeleeWeapon::RegisterAnimationEvents();
    FPSMeleeC4::RegisterAnimationEvents();
    FPSThrowWeapon::RegisterAnimationEvents();
}

} // namespace game
