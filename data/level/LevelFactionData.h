#pragma once

#include <cstdint>

#include "data/enums/FactionType.h"

namespace game {

class ObjectReader;

// One row of a mode's damage table: which sides a faction may damage.
struct LevelFactionData {
    FactionType faction = FactionType::T;
    int32_t damageTargets = 0;   // AIDamageTarget bit mask (the player is 4)
    bool allowAddPlayer = false; // the player may be added to the mask
    bool fouceAddPlayer = false; // the player is always added
};

void ReadJson(ObjectReader& in, LevelFactionData& record);

} // namespace game
