#pragma once

#include <cstdint>

namespace game {

// The order in which the game's behaviours run in every pass of a frame, lowest first; the
// behaviours of one entry run in the order they were enabled. A behaviour type takes its entry
// as `static constexpr int32_t executionOrder = ExecutionOrder::Input;`.
struct ExecutionOrder {
    // the touch overlay and its pads write the frame's input record before anything reads it
    static constexpr int32_t Input = -100;
    // the player's movement and look, which read the input record
    static constexpr int32_t Player = 0;
    // the weapon manager and the weapons, after the look they aim along
    static constexpr int32_t Weapons = 0;
    // the computer-controlled bodies
    static constexpr int32_t Bodies = 0;
    // the battle's rules and modes
    static constexpr int32_t Battle = 0;
    // the screens, which show what the frame did
    static constexpr int32_t Screens = 0;
};

static_assert(ExecutionOrder::Input < ExecutionOrder::Player &&
                  ExecutionOrder::Player <= ExecutionOrder::Weapons &&
                  ExecutionOrder::Weapons <= ExecutionOrder::Bodies &&
                  ExecutionOrder::Bodies <= ExecutionOrder::Battle &&
                  ExecutionOrder::Battle <= ExecutionOrder::Screens,
              "the entries are listed in the order they run");

} // namespace game
