#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/frontend/DrawContext.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The triangles of widgets, worked out apart from drawing: an image's rectangle (or the part of
// it that its fill shows) and the places of a text's pieces inside its rectangle. Texture places
// run from v = 0 at the top of a picture.
class WidgetShapes {
public:
    // Sample points along a full turn of a radial fill.
    static constexpr int RadialSteps = 48;

    // `corners`: lower-left, upper-left, upper-right, lower-right (RectTransform::worldCorners).
    static void Image(const std::array<Vector3, 4>& corners, const engine::Image& image, const Color& tint,
                      std::vector<Vertex>& into);
    // A rectangle of local space through `toWorld`, showing a whole picture.
    static void Quad(const Matrix4x4& toWorld, const Rect& area, const Color& color,
                     std::vector<Vertex>& into);

    // text
    struct TextPicture {
        uint32_t texture = 0;
        int width = 0;  // pixels
        int height = 0; // pixels, the line height
    };
    using PictureSource =
        std::function<TextPicture(const std::string& piece, int pixelSize, bool bold, bool italic)>;
    struct PlacedText {
        uint32_t texture = 0;
        Rect area; // local space of the text's rectangle
        Color color;
    };
    struct TextLine {
        std::vector<PlacedText> pieces;
    };
    // The text's runs cut at line breaks and placed by its alignment; pictures are asked for at
    // `pixelsPerUnit` times each run's size.
    static std::vector<TextLine> LayOutText(const Text& text, float pixelsPerUnit,
                                            const PictureSource& picture);
};

} // namespace engine
