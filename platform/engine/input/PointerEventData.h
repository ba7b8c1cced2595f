#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>

namespace engine {

// What a pointer handler is told about one pointer (one finger). Positions are screen pixels.
// The objects are those that handle the event kinds for this pointer: `pointerPress` got the
// down (and gets the up and click), `pointerDrag` gets the drag events, `pointerEnter` is the
// object under the pointer.
struct PointerEventData {
    int32_t pointerId = 0;
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    // Where the press began.
    Vector2 pressPosition;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    // The object the finger first landed on (the press target may be one of its parents).
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Lifting over the pressed object clicks; a drag that moved the press elsewhere clears it.
    bool eligibleForClick = false;
    // Real time of the press (Time::unscaledTime).
    float clickTime = 0.0f;
};

} // namespace engine
