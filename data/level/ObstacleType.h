/*
 * Fixes the stored number of each obstacle kind, pairs it with its name, and has the table checked
 * at compile time.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Behaviour kinds of a dynamic obstacle.
// Values are stored in level content: never renumber.
enum class ObstacleType : int32_t {
    Normal = 0,
    Animator = 1,
    Bomb = 2,
    Physics = 3,
    TrapSawtooth = 4,
    TrapFire = 5,
    TrapLaser = 6,
    TrapSpikes = 7,
};

// A new kind needs a row here as well as an enumerator, placed by ascending value, and the array
// size must grow too: a ninth row does not fit 8 entries.
template <> struct EnumTraits<ObstacleType> {
    static constexpr std::array<EnumEntry<ObstacleType>, 8> entries{{
        {ObstacleType::Normal, "Normal"},
        {ObstacleType::Animator, "Animator"},
        {ObstacleType::Bomb, "Bomb"},
        {ObstacleType::Physics, "Physics"},
        {ObstacleType::TrapSawtooth, "TrapSawtooth"},
        {ObstacleType::TrapFire, "TrapFire"},
        {ObstacleType::TrapLaser, "TrapLaser"},
        {ObstacleType::TrapSpikes, "TrapSpikes"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<ObstacleType>::entries),
              "ObstacleType: values must ascend, names be unique");

} // namespace game
