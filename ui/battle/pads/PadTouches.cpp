/*
 * Reduces the frame's touches over a pad to one movement, each relevant touch replacing the
 * previous result.
 */
#include "ui/battle/pads/PadTouches.h"

#include "platform/engine/input/Input.h"

namespace game {

engine::Vector2 LastTouchMovement(const engine::RectTransform& area) {
    engine::Vector2 movement;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (!area.ContainsScreenPoint(touch.position, nullptr)) {
            continue;
        }
        if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary) {
            movement = touch.deltaPosition;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            // Discards what an earlier touch gave: (4, 0) followed by an ending finger returns
            // zero.
            movement = engine::Vector2();
        }
    }
    return movement;
}

} // namespace game
