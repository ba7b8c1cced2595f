#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// How a preview camera shot animates: turning on the spot or sliding along a line.
// Values are stored in level content: never renumber.
enum class PreviewCameraType : int32_t {
    Rotate = 0,
    Movement = 1,
};

template <> struct EnumTraits<PreviewCameraType> {
    static constexpr std::array<EnumEntry<PreviewCameraType>, 2> entries{{
        {PreviewCameraType::Rotate, "Rotate"},
        {PreviewCameraType::Movement, "Movement"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<PreviewCameraType>::entries),
              "PreviewCameraType: values must ascend, names be unique");

} // namespace game
