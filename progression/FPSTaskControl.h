#pragma once

#include "progression/ProgressionStandIns.h"

namespace game {

// The task controller; the stand-in until progression lands.
using FPSTaskControl = FPSTaskControlStandIn;

} // namespace game
