/*
 * Guards the fill amount and sizes the rectangle from the sprite; fields such as type and
 * fillMethod are not consulted here.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/system/Log.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float value) {
    // Tested before clamping because NaN compares false with both bounds.
    if (std::isnan(value)) {
        Log::Error("Image '" + name() + "': fill amount is not a number; kept " + std::to_string(fill));
        return;
    }
    fill = Mathf::Clamp01(value);
}

std::string Image::spriteName() const {
    // Returned by value, so the text outlives a sprite change.
    return sprite ? sprite->name() : std::string();
}

void Image::SetNativeSize() {
    Ref<RectTransform> area = rectTransform();
    if (!sprite || !area) {
        return;
    }
    Vector2 size = sprite->size();
    // The anchors may stretch the rectangle; the size is what is native, not sizeDelta.
    area->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    area->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

} // namespace engine
