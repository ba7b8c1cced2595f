#pragma once

#include "battle/FPSBattleControlStandIn.h"

namespace game {

// The battle controller; the stand-in until the battle lands.
using FPSBattleControl = FPSBattleControlStandIn;

} // namespace game
