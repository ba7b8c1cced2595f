#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// What an AI action trigger makes a body do.
// Values are stored in level content: never renumber.
enum class TriggerActionType : int32_t {
    Jump = 0,
    Roll = 1,
};

template <> struct EnumTraits<TriggerActionType> {
    static constexpr std::array<EnumEntry<TriggerActionType>, 2> entries{{
        {TriggerActionType::Jump, "Jump"},
        {TriggerActionType::Roll, "Roll"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<TriggerActionType>::entries),
              "TriggerActionType: values must ascend, names be unique");

} // namespace game
