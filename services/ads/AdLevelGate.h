#pragma once

#include "data/save/LocalData.h"

#include <cstdint>

namespace game {

// A level of the saved game from which an advertisement format shows; the boot hands over the
// saved game and the level. Without a saved game nothing shows.
struct AdLevelGate {
    const LocalData* saved = nullptr;
    int32_t level = 0;

    // The saved current level is at least the gate's level.
    bool Reached() const { return saved != nullptr && saved->currLevel >= level; }
    // The saved current level is above the gate's level.
    bool Passed() const { return saved != nullptr && saved->currLevel > level; }
};

} // namespace game
