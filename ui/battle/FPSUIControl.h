#pragma once

#include "ui/battle/FPSUIControlStandIn.h"

namespace game {

// The screen opener; the stand-in until the battle screens land.
using FPSUIControl = FPSUIControlStandIn;

} // namespace game
