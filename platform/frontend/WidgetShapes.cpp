/*
 * Turns widgets into triangles and text places without drawing anything. Shapes are worked out in
 * a unit square, s to the right and t upwards, and At maps each point onto the widget's four
 * corners, so position and texture place come from the same pair. Image picks a plain rectangle, a
 * cut strip or a radial fan and appends it to the caller's list, which is not cleared. LayOutText
 * works in local units and returns rectangles of the kind Quad can carry through a matrix.
 */
#include "platform/frontend/WidgetShapes.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A point of the rectangle at (s, t), 0..1 from its lower left.
Vertex At(const std::array<Vector3, 4>& c, float s, float t, const Color& tint) {
    // Blends along the lower and upper edges by s, then between them by t. The texture place uses
    // 1 - t because v starts at the top: the lower-left corner (0, 0) gets u 0 and v 1.
    const Vector3 bottom = c[0] + (c[3] - c[0]) * s;
    const Vector3 top = c[1] + (c[2] - c[1]) * s;
    return Vertex::At(bottom + (top - bottom) * t, tint, s, 1.0f - t);
}

void AddPart(const std::array<Vector3, 4>& c, float s0, float t0, float s1, float t1, const Color& tint,
             std::vector<Vertex>& into) {
    // Two triangles share the diagonal a to d: lower left, upper left, upper right, then lower
    // left, upper right, lower right.
    const Vertex a = At(c, s0, t0, tint), b = At(c, s0, t1, tint), d = At(c, s1, t1, tint),
                 e = At(c, s1, t0, tint);
    into.insert(into.end(), {a, b, d, a, d, e});
}

// Where a ray from `centre` at `degrees` leaves the unit square.
Vector2 Exit(const Vector2& centre, float degrees) {
    const float dx = std::cos(degrees * Mathf::Deg2Rad), dy = std::sin(degrees * Mathf::Deg2Rad);
    // The nearer of the two edges the ray heads for ends it. From (0.5, 0.5) at 0 degrees only the
    // right edge counts, and the result is (1, 0.5).
    float reach = 1e9f;
    // The cosine of 90 degrees comes out as a tiny non-zero float. Dividing by it from the corner
    // (0, 0) would give a reach of 0 and fold the fan into its centre, so such a direction is
    // skipped.
    if (std::fabs(dx) > 1e-6f) {
        reach = std::min(reach, ((dx > 0.0f ? 1.0f : 0.0f) - centre.x) / dx);
    }
    if (std::fabs(dy) > 1e-6f) {
        reach = std::min(reach, ((dy > 0.0f ? 1.0f : 0.0f) - centre.y) / dy);
    }
    return {centre.x + dx * reach, centre.y + dy * reach};
}

// A fan from `centre` over [low, high] degrees (counter-clockwise from +s), `amount` of it shown
// from the high end when clockwise, from the low end otherwise.
void AddFan(const std::array<Vector3, 4>& c, Vector2 centre, float low, float high, float amount,
            bool clockwise, const Color& tint, std::vector<Vertex>& into) {
    const float span = (high - low) * amount;
    // The step count grows with the shown angle: a whole quarter gives ceil(48 * 90 / 360) = 12
    // steps of 7.5 degrees. At least one step keeps the division below away from zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(WidgetShapes::RadialSteps * span / 360.0f)));
    const float from = clockwise ? high : low;
    const float step = (clockwise ? -span : span) / static_cast<float>(steps);
    const Vertex middle = At(c, centre.x, centre.y, tint);
    for (int i = 0; i < steps; ++i) {
        const Vector2 p = Exit(centre, from + step * static_cast<float>(i));
        const Vector2 q = Exit(centre, from + step * static_cast<float>(i + 1));
        into.insert(into.end(), {middle, At(c, p.x, p.y, tint), At(c, q.x, q.y, tint)});
    }
}

void AddRadial(const std::array<Vector3, 4>& c, const engine::Image& image, const Color& tint,
               std::vector<Vertex>& into) {
    // The tables below have four entries, so an origin outside 0 to 3 is clamped before it indexes
    // them.
    const int origin = std::clamp(image.fillOrigin, 0, 3);
    const float amount = image.fillAmount();
    switch (image.fillMethod) {
    case engine::Image::FillMethod::Radial90: {
        // corners: bottom left, top left, top right, bottom right
        static constexpr Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Each quarter opens into the square: from the top left (origin 1) it runs from -90 to 0
        // degrees, straight down to straight right.
        static constexpr float lows[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        AddFan(c, centres[origin], lows[origin], lows[origin] + 90.0f, amount, image.fillClockwise, tint,
               into);
        break;
    }
    case engine::Image::FillMethod::Radial180: {
        // edges: bottom, left, top, right
        static constexpr Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float lows[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        AddFan(c, centres[origin], lows[origin], lows[origin] + 180.0f, amount, image.fillClockwise, tint,
               into);
        break;
    }
    default: {
        // from the bottom, right, top or left edge's middle, all the way round
        static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        const float start = starts[origin];
        // AddFan starts a clockwise fill at the high end, so the range is moved to end at the
        // start angle. Clockwise from the bottom it is -450 to -90, and an amount of 0.25 sweeps
        // from -90 to -180, bottom to left.
        const float low = image.fillClockwise ? start - 360.0f : start;
        AddFan(c, {0.5f, 0.5f}, low, low + 360.0f, amount, image.fillClockwise, tint, into);
        break;
    }
    }
}

} // namespace

void WidgetShapes::Image(const std::array<Vector3, 4>& corners, const engine::Image& image, const Color& tint,
                         std::vector<Vertex>& into) {
    if (image.type != engine::Image::Type::Filled) {
        AddPart(corners, 0.0f, 0.0f, 1.0f, 1.0f, tint, into);
        return;
    }
    const float f = image.fillAmount();
    if (f <= 0.0f) {
        return;
    }
    // Origin 0 is the left or bottom edge; any other value fills from the opposite one. With f =
    // 0.25 from the right, s runs from 0.75 to 1, and the texture is cut with it rather than
    // squeezed.
    const bool fromStart = image.fillOrigin == 0;
    switch (image.fillMethod) {
    case engine::Image::FillMethod::Horizontal:
        AddPart(corners, fromStart ? 0.0f : 1.0f - f, 0.0f, fromStart ? f : 1.0f, 1.0f, tint, into);
        break;
    case engine::Image::FillMethod::Vertical:
        AddPart(corners, 0.0f, fromStart ? 0.0f : 1.0f - f, 1.0f, fromStart ? f : 1.0f, tint, into);
        break;
    default:
        AddRadial(corners, image, tint, into);
        break;
    }
}

void WidgetShapes::Quad(const Matrix4x4& toWorld, const Rect& area, const Color& color,
                        std::vector<Vertex>& into) {
    const std::array<Vector3, 4> corners = {toWorld.MultiplyPoint3x4({area.xMin(), area.yMin(), 0.0f}),
                                            toWorld.MultiplyPoint3x4({area.xMin(), area.yMax(), 0.0f}),
                                            toWorld.MultiplyPoint3x4({area.xMax(), area.yMax(), 0.0f}),
                                            toWorld.MultiplyPoint3x4({area.xMax(), area.yMin(), 0.0f})};
    AddPart(corners, 0.0f, 0.0f, 1.0f, 1.0f, color, into);
}

std::vector<WidgetShapes::TextLine> WidgetShapes::LayOutText(const Text& text, float pixelsPerUnit,
                                                             const PictureSource& picture) {
    struct Piece {
        TextPicture shown;
        float width = 0.0f, height = 0.0f; // local units
        Color color;
    };
    // Runs append to the last line, so a run without a break continues the line of the run before
    // it.
    std::vector<std::vector<Piece>> lines(1);
    const float scale = std::max(pixelsPerUnit, 0.01f);
    for (const Text::Run& run : text.runs()) {
        const int size = run.size > 0 ? run.size : text.fontSize;
        // Pictures come in whole pixel sizes, and `unit` below undoes the scaling: size 20 at
        // scale 1.5 asks for 30 pixels, and a picture 60 wide then takes 60 * 20 / 30 = 40 units.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
        size_t begin = 0;
        while (begin <= run.text.size()) {
            const size_t end = std::min(run.text.find('\n', begin), run.text.size());
            // An empty piece is asked for too, so a blank line gets the height its picture
            // reports.
            const TextPicture shown =
                picture(run.text.substr(begin, end - begin), pixelSize, run.bold, run.italic);
            const float unit = static_cast<float>(size) / static_cast<float>(pixelSize);
            lines.back().push_back({shown, shown.width * unit, shown.height * unit, run.color});
            if (end == run.text.size()) {
                break;
            }
            lines.emplace_back();
            begin = end + 1;
        }
    }
    Ref<RectTransform> rect = text.rectTransform();
    const Rect box = rect ? rect->rect() : Rect();
    // The alignment counts row by row: 5 gives column 2 and row 1, middle right.
    const int column = static_cast<int>(text.alignment) % 3; // left, centre, right
    const int row = static_cast<int>(text.alignment) / 3;    // upper, middle, lower
    std::vector<float> widths, heights;
    float total = 0.0f;
    for (const auto& line : lines) {
        float width = 0.0f, height = 0.0f;
        for (const Piece& piece : line) {
            width += piece.width;
            height = std::max(height, piece.height);
        }
        widths.push_back(width);
        heights.push_back(height);
        total += height;
    }
    // This is the upper edge of the first line, with y growing upwards. For the middle row, a box
    // from y = -50 with height 100 and 40 of text gives -50 + 70 = 20, so the text spans 20 down
    // to -20. Text taller than the box runs past its edge.
    float top = row == 0 ? box.yMax() : row == 1 ? box.y + (box.height + total) * 0.5f : box.yMin() + total;
    std::vector<TextLine> placed;
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = column == 0   ? box.xMin()
                  : column == 1 ? box.x + (box.width - widths[i]) * 0.5f
                                : box.xMax() - widths[i];
        TextLine line;
        for (const Piece& piece : lines[i]) {
            // Pieces hang from the top of their line, so a small one beside a larger one lines up
            // at the upper edge.
            line.pieces.push_back(
                {piece.shown.texture, Rect(x, top - piece.height, piece.width, piece.height), piece.color});
            x += piece.width;
        }
        top -= heights[i];
        placed.push_back(std::move(line));
    }
    return placed;
}

} // namespace engine
