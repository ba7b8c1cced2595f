#pragma once

#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The buttons of a pointer (a mouse): the primary one (left) and the secondary one (right).
enum class PointerButton : int32_t { Primary = 0, Secondary = 1 };

// "primary" or "secondary"; anything else is none.
std::optional<PointerButton> PointerButtonNamed(std::string_view name);

// A pointer button going down or up, or the pointer moving, from an input source: the frame that
// samples it changes the pointer's state.
struct PointerEvent {
    enum class Kind : int32_t { Down = 0, Up = 1, Move = 2 };
    // Seconds of real time since the source was installed.
    double time = 0.0;
    Kind kind = Kind::Move;
    PointerButton button = PointerButton::Primary; // Down and Up
    Vector2 delta;                                 // Move: pixels, y up
};

} // namespace engine
