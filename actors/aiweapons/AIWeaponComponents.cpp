/*
 * Hands the weapon, bullet and grenade component types to the engine's component registry in one
 * call; it holds no state of its own.
 */
#include "actors/aiweapons/AIWeaponComponents.h"

#include "actors/aiweapons/AIBomBullet.h"
#include "actors/aiweapons/AIGrenadeBullet.h"
#include "actors/aiweapons/AIMeleeWeapon.h"
#include "actors/aiweapons/AIShooterBullet.h"
#include "actors/aiweapons/AIShooterWeapon.h"
#include "actors/aiweapons/AIThrowGrenadeManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"

namespace game {

void AIWeaponComponents::Register() {
    engine::ComponentRegistry::Register<AIShooterWeapon>();
    engine::ComponentRegistry::Register<AIShooterBullet>();
    engine::ComponentRegistry::Register<AIMeleeWeapon>();
    engine::ComponentRegistry::Register<AIGrenadeBullet>();
    engine::ComponentRegistry::Register<AIBomBullet>();
    // The type's Fields list names the settings a template may carry, so a setting left out of
    // that list is not among them.
    engine::ComponentRegistry::Register<AIThrowGrenadeManager>();
}

} // namespace game
