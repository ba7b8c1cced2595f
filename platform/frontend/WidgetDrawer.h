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
// camera at the end. Pieces that follow one another with the same texture, clip and depth test
// are drawn together, in their order, as one draw.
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
    // What a piece is drawn with; pieces of one state in a row share a draw.
    struct PieceState {
        GLuint texture = 0;
        std::optional<Clip> clip;
        bool depthTested = false;
        bool operator==(const PieceState& other) const;
    };
    void DrawGraphic(const Graphic& graphic, const Canvas& canvas, bool depthTested, int64_t frame);
    void DrawImage(const Image& image, PieceState state);
    void DrawText(const Text& text, PieceState state, int64_t frame, bool sharpForScreen);
    // Adds the scratch triangles to the pending draw, drawing that first when its state differs.
    void Queue(const PieceState& state);
    void Flush();
    // The screen rectangle the scroll views above the graphic leave visible (none: no clip).
    static std::optional<Clip> ScrollClip(const Graphic& graphic, const Canvas& canvas);

    DrawContext& draw;
    TextureCache& textureCache;
    TextCache& textCache;
    std::vector<Vertex> scratch;
    std::vector<Vertex> pending;
    PieceState pendingState;
};

} // namespace engine
