#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Kinds of combat point: an ambush position or a cover (bunker) position.
// Values are stored in level content: never renumber.
enum class AICombatPointType : int32_t {
    None = 0,
    AmbushPoint = 1,
    BunterPoint = 2,
};

template <> struct EnumTraits<AICombatPointType> {
    static constexpr std::array<EnumEntry<AICombatPointType>, 3> entries{{
        {AICombatPointType::None, "None"},
        {AICombatPointType::AmbushPoint, "AmbushPoint"},
        {AICombatPointType::BunterPoint, "BunterPoint"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<AICombatPointType>::entries),
              "AICombatPointType: values must ascend, names be unique");

} // namespace game
