#pragma once

#include "battle/BattleAudioStandIn.h"

namespace game {

// The battle audio controller; the stand-in until the battle lands.
using FPSBattleAudioControl = BattleAudioStandIn;

} // namespace game
