#include "platform/engine/ui/Graphic.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace engine {

Ref<RectTransform> Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Ref<Canvas> Graphic::canvas() const {
    Ref<Canvas> found;
    owner().VisitParents(true, [&](GameObject& each) {
        Ref<Canvas> here = each.GetComponent<Canvas>();
        if (here && here->enabled()) {
            found = here;
            return true;
        }
        return false;
    });
    return found;
}

void Graphic::SetDrawnAlpha(float alpha) {
    drawnAlpha_ = Mathf::Clamp01(alpha);
}

float Graphic::drawAlphaFactor() const {
    return drawnAlpha_ * CanvasGroup::AlphaAt(owner());
}

float Graphic::effectiveAlpha() const {
    return color.a * drawAlphaFactor();
}

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint, const Canvas& canvas) const {
    Ref<RectTransform> area = rectTransform();
    if (!area) {
        return false;
    }
    std::array<Vector3, 4> world = area->worldCorners();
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

void Graphic::Awake() {
    if (!rectTransform()) {
        owner().AddComponent<RectTransform>();
    }
}

} // namespace engine
