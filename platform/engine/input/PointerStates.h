#pragma once

#include "platform/engine/input/Pointer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pointer of the current frame, for Input: its buttons, its movement and the lock and
// visibility the game asks for. Each button changes at most once a frame (its later events wait
// for the next frame, in order); every move that arrives in a frame adds to that frame's movement.
class PointerStates {
public:
    // Applies the events that can land this frame and leaves the others in `pending`.
    void Sample(std::vector<PointerEvent>& pending);

    bool held(PointerButton button) const { return buttons[Index(button)].held; }
    bool wentDown(PointerButton button) const;
    bool wentUp(PointerButton button) const;
    // "Mouse X" and "Mouse Y": this frame's movement in pixels (y up). Another name is reported
    // once and reads 0.
    float axis(std::string_view name) const;

    bool locked = false;
    bool visible = true;

    void Clear();

private:
    struct Button {
        bool held = false;
        bool changed = false; // went down or up this frame
    };
    static size_t Index(PointerButton button) { return static_cast<size_t>(button); }

    std::array<Button, 2> buttons;
    Vector2 movement;
    std::vector<PointerEvent> waiting; // scratch: events left for the next frame
    mutable std::vector<std::string> reported;
};

} // namespace engine
