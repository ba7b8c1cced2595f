#pragma once

#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/input/Touch.h"

#include <cstdint>
#include <vector>

namespace engine {

// Turns each frame's touches into pointer events on widgets (see PointerHandlers.h), one
// pointer per finger. The press target is found at the down; the up, the click and the drag
// events go to the objects found then, wherever the finger goes, so a drag that leaves its
// widget still drives it. Hit-testing is WidgetRaycaster's. A handler may destroy or deactivate
// anything: a target that is no longer live gets nothing more.
class EventSystem {
public:
    // Distance in pixels a finger must move from the press before a drag begins.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // Frame step 1, after the touches are sampled (run by the widget system's input step).
    static void Process(const std::vector<Touch>& touches);
    // The state of a pointer that is down, or null.
    static const PointerEventData* pointer(int32_t pointerId);
    // Forgets every pointer without sending anything (test fixtures).
    static void Reset();
};

} // namespace engine
