#pragma once

#include "battle/BattleBuffStateStandIn.h"

namespace game {

// The tower floor's buffs; the stand-in until progression lands.
using BattleBuffState = BattleBuffStateStandIn;

} // namespace game
