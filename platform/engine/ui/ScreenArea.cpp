#include "platform/engine/ui/ScreenArea.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include <array>

namespace engine {

bool RectContainsScreenPoint(const RectTransform& area, const Vector2& screenPoint, const Canvas& canvas) {
    std::array<Vector3, 4> world = area.worldCorners();
    std::array<Vector2, 4> screen;
    Ref<Camera> camera = canvas.eventCamera(); // once: finding it walks up to the root canvas
    for (size_t i = 0; i < 4; ++i) {
        screen[i] = Canvas::WorldToScreen(world[i], camera.get());
    }
    // Inside a convex quad: on the same side of all four edges (either winding). Edges of zero
    // length do not decide.
    bool anyPositive = false;
    bool anyNegative = false;
    for (size_t i = 0; i < 4; ++i) {
        Vector2 a = screen[i];
        Vector2 b = screen[(i + 1) % 4];
        float cross = (b.x - a.x) * (screenPoint.y - a.y) - (b.y - a.y) * (screenPoint.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    Vector2 d1 = screen[2] - screen[0];
    Vector2 d2 = screen[3] - screen[1];
    bool hasArea = d1.x * d2.y - d1.y * d2.x != 0.0f;
    return hasArea && !(anyPositive && anyNegative);
}

} // namespace engine
