#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Whether a tower buff helps or hinders.
// Values are stored in tables, saved games and content: never renumber.
enum class BattleBuffEffectType : int32_t {
    None = 0,
    Buff = 1,
    Debuff = 2,
};

template <> struct EnumTraits<BattleBuffEffectType> {
    static constexpr std::array<EnumEntry<BattleBuffEffectType>, 3> entries{{
        {BattleBuffEffectType::None, "None"},
        {BattleBuffEffectType::Buff, "Buff"},
        {BattleBuffEffectType::Debuff, "Debuff"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<BattleBuffEffectType>::entries),
              "BattleBuffEffectType: values must ascend, names be unique");

} // namespace game
