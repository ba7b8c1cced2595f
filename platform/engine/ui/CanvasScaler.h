#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>

namespace engine {

class Canvas;

// Gives the root canvas on its object its scale factor from the screen size, so a layout
// authored at referenceResolution fits every screen. Applied by the canvas whenever it lays
// itself out (at once and in every frame's input step).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode : int32_t {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, in between a blend on a log scale.
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize: one canvas unit is one point of defaultSpriteDPI.
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using S = CanvasScaler;
        return std::tuple{Field<&S::uiScaleMode>("uiScaleMode"),
                          Field<&S::scaleFactor>("scaleFactor"),
                          Field<&S::referenceResolution>("referenceResolution"),
                          Field<&S::screenMatchMode>("screenMatchMode"),
                          Field<&S::matchWidthOrHeight>("matchWidthOrHeight"),
                          Field<&S::fallbackScreenDPI>("fallbackScreenDPI"),
                          Field<&S::defaultSpriteDPI>("defaultSpriteDPI")};
    }

    // The scale factor for a screen of the given pixels and DPI (0: unknown).
    float ComputeScaleFactor(float width, float height, float dpi) const;
    // The factor for the current screen.
    float CurrentScaleFactor() const;
    // Lays the canvas out again at once after a change of these settings.
    void Apply(Canvas& canvas) const;
};

} // namespace engine
