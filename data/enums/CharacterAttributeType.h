#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// A character's bonus.
// Values are stored in tables, saved games and content: never renumber.
enum class CharacterAttributeType : int32_t {
    None = 0,
    Damage = 1,
    ClipSize = 2,
};

template <> struct EnumTraits<CharacterAttributeType> {
    static constexpr std::array<EnumEntry<CharacterAttributeType>, 3> entries{{
        {CharacterAttributeType::None, "None"},
        {CharacterAttributeType::Damage, "Damage"},
        {CharacterAttributeType::ClipSize, "ClipSize"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<CharacterAttributeType>::entries),
              "CharacterAttributeType: values must ascend, names be unique");

} // namespace game
