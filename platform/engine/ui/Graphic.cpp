/*
 * Answers where a graphic is, which canvas shows it and how opaque it ends up. Canvas and group
 * alpha are looked up through the parents at each call, so reparenting needs no notification.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScreenArea.h"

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
            // Returning true ends the climb at the nearest match; a disabled canvas is passed
            // over.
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
    // Colour 0.5, drawn alpha 0.5 and a group at 0.5 give 0.125.
    return color.a * drawAlphaFactor();
}

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint, const Canvas& canvas) const {
    Ref<RectTransform> area = rectTransform();
    // Without a RectTransform no point is inside.
    return area && RectContainsScreenPoint(*area, screenPoint, canvas);
}

void Graphic::Awake() {
    if (!rectTransform()) {
        owner().AddComponent<RectTransform>();
    }
}

} // namespace engine
