#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// What granting goods does.
// Values are stored in tables, saved games and content: never renumber.
enum class GoodsClassType : int32_t {
    None = 0,
    Gold = 1,
    Prop = 2,
    Weapon = 3,
    Zombie = 4,
};

template <> struct EnumTraits<GoodsClassType> {
    static constexpr std::array<EnumEntry<GoodsClassType>, 5> entries{{
        {GoodsClassType::None, "None"},
        {GoodsClassType::Gold, "Gold"},
        {GoodsClassType::Prop, "Prop"},
        {GoodsClassType::Weapon, "Weapon"},
        {GoodsClassType::Zombie, "Zombie"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<GoodsClassType>::entries),
              "GoodsClassType: values must ascend, names be unique");

} // namespace game
