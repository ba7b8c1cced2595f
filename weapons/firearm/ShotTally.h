#pragma once

#include <cstdint>

namespace game {

// The rounds the player's firearms fired since the battle started: the battle controller resets
// it at the start and tells it at the end ("shots: <n> fired by the player").
struct ShotTally {
    static inline int32_t fired = 0;
};

} // namespace game
