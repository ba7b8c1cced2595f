#include "actors/aiweapons/AIWeaponComponents.h"

#include "actors/aiweapons/AIMeleeWeapon.h"
#include "actors/aiweapons/AIShooterBullet.h"
#include "actors/aiweapons/AIShooterWeapon.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"

namespace game {

void AIWeaponComponents::Register() {
    engine::ComponentRegistry::Register<AIShooterWeapon>("AIShooterWeapon");
    engine::ComponentRegistry::Register<AIShooterBullet>("AIShooterBullet");
    engine::ComponentRegistry::Register<AIMeleeWeapon>("AIMeleeWeapon");
}

} // namespace game
