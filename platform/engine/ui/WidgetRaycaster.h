#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Graphic.h"

#include <vector>

namespace engine {

// Finds the graphics under a screen point, topmost first, in drawing order: overlay layers
// above camera and world ones, then the layer's sortingOrder (see Canvas), then the order in
// which the layers were met (root canvases in the order they were enabled, a nested canvas
// after its parent), then hierarchy order (later siblings and children on top). A graphic
// counts when it is live, has raycastTarget, lies under an enabled canvas with no disabled
// canvas between, and no enabled CanvasGroup above it has blocksRaycasts false.
class WidgetRaycaster {
public:
    static std::vector<Ref<Graphic>> RaycastAll(const Vector2& screenPoint);
    // Every live graphic under an enabled canvas that something shows, bottom first, in the same
    // order (what a front end draws, whether it takes taps or not).
    static std::vector<Ref<Graphic>> DrawingOrder();
    // The object of the topmost graphic, or null.
    static Ref<GameObject> RaycastTop(const Vector2& screenPoint);
};

} // namespace engine
