/*
 * Turns screen size or density into a canvas scale factor by the chosen mode. The canvas pulls
 * CurrentScaleFactor during its layout, so Apply only triggers that layout and sets nothing
 * itself.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float width, float height, float dpi) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ConstantPhysicalSize: {
        // An unknown density of 0 uses the fallback; 192 over a sprite DPI of 96 gives 2.
        float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
        return defaultSpriteDPI > 0.0f ? screenDpi / defaultSpriteDPI : 1.0f;
    }
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    // Keeps zero out of the divisions and the logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || width <= 0.0f || height <= 0.0f) {
        return 1.0f;
    }
    float byWidth = width / referenceResolution.x;
    float byHeight = height / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        // With 800 x 600 on 1920 x 1080 the ratios are 2.4 and 1.8. Expand takes 1.8, so the
        // canvas is never smaller than the reference; Shrink takes 2.4, so never larger.
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average gives 1.25.
    float logScale = Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), match);
    return std::pow(2.0f, logScale);
}

void CanvasScaler::Apply(Canvas& canvas) const {
    canvas.UpdateLayout();
}

float CanvasScaler::CurrentScaleFactor() const {
    return ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                              Screen::dpi());
}

} // namespace engine
