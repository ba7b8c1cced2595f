#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Tower buff levels.
// Values are stored in tables, saved games and content: never renumber.
enum class BattleBuffLvType : int32_t {
    None = 0,
    LV1 = 1,
    LV2 = 2,
    LV3 = 3,
};

template <> struct EnumTraits<BattleBuffLvType> {
    static constexpr std::array<EnumEntry<BattleBuffLvType>, 4> entries{{
        {BattleBuffLvType::None, "None"},
        {BattleBuffLvType::LV1, "LV1"},
        {BattleBuffLvType::LV2, "LV2"},
        {BattleBuffLvType::LV3, "LV3"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<BattleBuffLvType>::entries),
              "BattleBuffLvType: values must ascend, names be unique");

} // namespace game
