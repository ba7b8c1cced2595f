#pragma once

#include "ui/menu/MenuStandIns.h"

namespace game {

// The weapon-model light; the stand-in until the menu lands.
using WeaponBakeLight = WeaponBakeLightStandIn;

} // namespace game
