/*
 * Folds the pointer events that have arrived into one frame's state. Sample has to run once a
 * frame, since it also resets the changes and movement of the frame before; the queries then read
 * that state until the next call.
 */
#include "platform/engine/input/PointerStates.h"

#include "platform/engine/system/Log.h"

#include <algorithm>
#include <string>

namespace engine {

std::optional<PointerButton> PointerButtonNamed(std::string_view name) {
    if (name == "primary") {
        return PointerButton::Primary;
    }
    if (name == "secondary") {
        return PointerButton::Secondary;
    }
    return std::nullopt;
}

void PointerStates::Sample(std::vector<PointerEvent>& pending) {
    for (Button& button : buttons) {
        button.changed = false;
    }
    movement = Vector2::zero();
    waiting.clear();
    for (const PointerEvent& event : pending) {
        if (event.kind == PointerEvent::Kind::Move) {
            movement = movement + event.delta;
            continue;
        }
        Button& button = buttons[Index(event.button)];
        const bool blocked = std::any_of(waiting.begin(), waiting.end(), [&](const PointerEvent& each) {
            return each.kind != PointerEvent::Kind::Move && each.button == event.button;
        });
        // Down, up, down in one batch takes three frames: the first lands now, and the other two
        // wait in order.
        if (blocked || button.changed) {
            waiting.push_back(event);
            continue;
        }
        const bool down = event.kind == PointerEvent::Kind::Down;
        // A Down for a button already held, or an Up for one that is not, is consumed without
        // counting as a change.
        if (button.held != down) {
            button.held = down;
            button.changed = true;
        }
    }
    // The caller gets the events left over, and the old buffer becomes the next call's scratch
    // space.
    std::swap(pending, waiting);
}

bool PointerStates::wentDown(PointerButton button) const {
    const Button& each = buttons[Index(button)];
    return each.changed && each.held;
}

bool PointerStates::wentUp(PointerButton button) const {
    const Button& each = buttons[Index(button)];
    return each.changed && !each.held;
}

float PointerStates::axis(std::string_view name) const {
    if (name == "Mouse X") {
        return movement.x;
    }
    if (name == "Mouse Y") {
        return movement.y;
    }
    if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
        reported.emplace_back(name);
        Log::Error("Input: no axis is called \"" + std::string(name) + "\"; it reads 0");
    }
    return 0.0f;
}

// Forgetting the reported names lets an unknown axis be logged again.
void PointerStates::Clear() {
    buttons = {};
    movement = Vector2::zero();
    waiting.clear();
    reported.clear();
    locked = false;
    visible = true;
}

} // namespace engine
