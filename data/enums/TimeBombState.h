#pragma once

#include <cstdint>

namespace game {

// The bomb's state in the bomb mode.
enum class TimeBombState : int32_t {
    None = 0,
    Hold = 1,
    Dropped = 2,
    Settlement = 3,   // planted, fuse running
    Uninstalling = 4, // planted and being defused
};

} // namespace game
