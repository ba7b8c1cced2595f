#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Player talents; the value is the attribute's row ID and its level column.
// Values are stored in tables, saved games and content: never renumber.
enum class PlayerAttributeType : int32_t {
    None = 0,
    HealthPoint = 1,
    MovingSpeed = 2,
    BaseDamage = 3,
    HeadShotDamage = 4,
};

template <> struct EnumTraits<PlayerAttributeType> {
    static constexpr std::array<EnumEntry<PlayerAttributeType>, 5> entries{{
        {PlayerAttributeType::None, "None"},
        {PlayerAttributeType::HealthPoint, "HealthPoint"},
        {PlayerAttributeType::MovingSpeed, "MovingSpeed"},
        {PlayerAttributeType::BaseDamage, "BaseDamage"},
        {PlayerAttributeType::HeadShotDamage, "HeadShotDamage"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<PlayerAttributeType>::entries),
              "PlayerAttributeType: values must ascend, names be unique");

} // namespace game
