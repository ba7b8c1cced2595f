#pragma once

#include "battle/player/PlayerDataStandIn.h"

namespace game {

// The player's battle state; the stand-in until the battle lands.
using PlayerData = PlayerDataStandIn;

} // namespace game
