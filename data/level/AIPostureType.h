#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Posture of a body on a combat point; `None` and `Random` are settled at each reset.
// Values are stored in level content: never renumber.
enum class AIPostureType : int32_t {
    None = 0,
    Random = 1,
    Standing = 2,
    Crouching = 3,
};

template <> struct EnumTraits<AIPostureType> {
    static constexpr std::array<EnumEntry<AIPostureType>, 4> entries{{
        {AIPostureType::None, "None"},
        {AIPostureType::Random, "Random"},
        {AIPostureType::Standing, "Standing"},
        {AIPostureType::Crouching, "Crouching"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<AIPostureType>::entries),
              "AIPostureType: values must ascend, names be unique");

} // namespace game
