#pragma once

#include "ui/menu/MenuStandIns.h"

namespace game {

// The menu's weapon and character showcase; the stand-in until the menu lands.
using WeaponModelController = WeaponModelControllerStandIn;

} // namespace game
