#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/frontend/DrawContext.h"
#include "platform/frontend/TextCache.h"
#include "platform/frontend/TextureCache.h"

#include <optional>
#include <vector>

namespace engine {

// Draws the widget layer in the engine's drawing order: images (sprite texture, tint, the fill
// methods) and texts (rich-text runs through the text cache), each with the alpha of the canvas
// groups above it and clipped to the viewports of the scroll views it lies in. Canvases on a
// camera and world-space canvases are drawn in that camera's pass; overlay canvases over every
// camera at the end.
class WidgetDrawer {
public:
    WidgetDrawer(DrawContext& context, TextureCache& textures, TextCache& texts)
        : draw(context), textureCache(textures), textCache(texts) {}

    // `order`: WidgetRaycaster::DrawingOrder() of the frame.
    void DrawCameraPass(const Camera& camera, const std::vector<Ref<Graphic>>& order, int64_t frame);
    void DrawOverlayPass(const std::vector<Ref<Graphic>>& order, int64_t frame);

    // The root canvas a graphic is shown on, null for the overlay pass.
    static const Camera* PassCamera(const Canvas& root);

private:
    struct Clip {
        float xMin, yMin, xMax, yMax; // screen pixels
    };
    void DrawGraphic(const Graphic& graphic, const Canvas& canvas, int64_t frame);
    void DrawImage(const Image& image);
    void DrawText(const Text& text, int64_t frame, bool sharpForScreen);
    // The screen rectangle the scroll views above the graphic leave visible (none: no clip).
    static std::optional<Clip> ScrollClip(const Graphic& graphic, const Canvas& canvas);

    DrawContext& draw;
    TextureCache& textureCache;
    TextCache& textCache;
    std::vector<Vertex> scratch;
};

} // namespace engine
