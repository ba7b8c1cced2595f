#pragma once

#include "battle/bomb/FPSTimeBombControlStandIn.h"

namespace game {

// The bomb controller; the stand-in until the bomb mode lands.
using FPSTimeBombControl = FPSTimeBombControlStandIn;

} // namespace game
