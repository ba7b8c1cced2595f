#pragma once

#include "battle/BattleDataStandIn.h"

namespace game {

// The battle state; the stand-in until the battle lands.
using BattleData = BattleDataStandIn;

} // namespace game
