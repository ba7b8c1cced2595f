#pragma once

#include <cstdint>

#include "data/enums/FPSPropType.h"

namespace game {

// How many of a prop the player holds in battle: the battle's own grants (the tower's buffs)
// plus the saved count; 0 without a saved game. Never below 0.
int32_t BattlePropCount(FPSPropType type);

} // namespace game
