#include "battle/player/PlayerComponents.h"

#include "battle/player/FPSController.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "weapons/FPSWeaponManagerStandIn.h"

namespace game {

void PlayerComponents::Register() {
    engine::ComponentRegistry::Register<FPSController>("FPSController");
    engine::ComponentRegistry::Register<FPSWeaponManagerStandIn>("FPSWeaponManagerStandIn");
}

} // namespace game
