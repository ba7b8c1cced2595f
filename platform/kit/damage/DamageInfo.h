#pragma once

#include "platform/kit/damage/DamageInfoStandIn.h"

namespace kit {

// The damage record and who dealt it; the stand-ins until the character kit lands.
using Attacker = AttackerStandIn;
using DamageInfo = DamageInfoStandIn;

} // namespace kit
