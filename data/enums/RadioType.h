#pragma once

#include <cstdint>

namespace game {

// The radio call-outs of the arena modes.
enum class RadioType : int32_t {
    None = 0,
    GetDamage = 1,
    FindEnemy = 2,
    KillEnemy = 3,
    Death = 4,
    GetTheBomb = 5,
    TakingTheBombToA = 6,
    TakingTheBombToB = 7,
    TheBombTikingOnA = 8,
    TheBombTikingOnB = 9,
    DefuseTheBomb = 10,
    DropedTheBomb = 11,
};

} // namespace game
