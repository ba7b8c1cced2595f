#pragma once

#include "battle/player/FPSPlayerControlStandIn.h"

namespace game {

// The player character; the stand-in until the player lands.
using FPSPlayerControl = FPSPlayerControlStandIn;

} // namespace game
