/*
 * Registers by type alone: each class goes in as a template argument, and no instance is made
 * here.
 */
#include "battle/player/PlayerComponents.h"

#include "battle/player/FPSController.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "weapons/FPSWeaponManager.h"

namespace game {

void PlayerComponents::Register() {
    engine::ComponentRegistry::Register<FPSController>();
    engine::ComponentRegistry::Register<FPSWeaponManager>();
}

} // namespace game
