#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Level-function icons of the template catalogue.
// Values are stored in tables, saved games and content: never renumber.
enum class LevelFuncType : int32_t {
    None = 0,
    EvaluationApp = 1,
    RandomReward = 2,
    BoxReward = 3,
    WeaponReward = 4,
};

template <> struct EnumTraits<LevelFuncType> {
    static constexpr std::array<EnumEntry<LevelFuncType>, 5> entries{{
        {LevelFuncType::None, "None"},
        {LevelFuncType::EvaluationApp, "EvaluationApp"},
        {LevelFuncType::RandomReward, "RandomReward"},
        {LevelFuncType::BoxReward, "BoxReward"},
        {LevelFuncType::WeaponReward, "WeaponReward"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<LevelFuncType>::entries),
              "LevelFuncType: values must ascend, names be unique");

} // namespace game
