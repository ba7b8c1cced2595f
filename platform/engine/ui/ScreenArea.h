#pragma once

#include "platform/engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Whether the screen point (pixels) lies on the rectangle as `canvas` shows it (any rotation:
// the rectangle's four corners on the screen form a convex quad).
bool RectContainsScreenPoint(const RectTransform& area, const Vector2& screenPoint, const Canvas& canvas);

} // namespace engine
