#pragma once

#include "weapons/FPSWeaponManagerStandIn.h"

namespace game {

// The player's weapon manager; the stand-in until the firearms land.
using FPSWeaponManager = FPSWeaponManagerStandIn;

} // namespace game
