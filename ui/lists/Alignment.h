#pragma once

#include <cstdint>

namespace game {

// Where a list entry comes to rest in the view when a list jumps or scrolls to it.
enum class Alignment : int32_t {
    Upper = 0,
    Middle = 1,
    Lower = 2,
};

// The engine list's alignment value: Upper 0, Middle 0.5, Lower 1.
constexpr float AlignmentValue(Alignment alignment) {
    switch (alignment) {
    case Alignment::Middle:
        return 0.5f;
    case Alignment::Lower:
        return 1.0f;
    case Alignment::Upper:
        break;
    }
    return 0.0f;
}

} // namespace game
