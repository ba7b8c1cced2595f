/*
 * Draws a picture pixel by pixel from a recipe. Draw settles the body and rim colours, then asks
 * Covers about each pixel; covered ones get one of the two colours and the rest stay transparent.
 * A pixel is either in or out, with no blending along edges. Rows run from the top, while Glyph
 * outlines have y up, so GlyphCovers turns y over.
 */
#include "platform/engine/ui/SpritePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Clamping first keeps the value from wrapping in 8 bits; rounding turns 0.5 into 128.
uint8_t Channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A clear, well-separated hue per name (the same name always gets the same colour).
Color HueOf(std::string_view name) {
    uint32_t hash = 2166136261u; // FNV-1a: the same on every machine
    for (const char c : name) {
        // The cast gives bytes above 127 the same value whether char is signed or not. The
        // unsigned product wraps by design.
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    // The hue lies in 0 up to but not including 6, one unit per row of the table. A remainder of
    // 90 gives hue 1.5, x 0.5 and row 1, which is (0.5, 1, 0) before the mix with white.
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const float* c = rgb[static_cast<int>(hue) % 6];
    // Mixed toward white a little so dark hues still read on a dark screen.
    return {0.25f + 0.75f * c[0], 0.25f + 0.75f * c[1], 0.25f + 0.75f * c[2], 1.0f};
}

float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // t is where p projects onto the segment; clamping it to the ends gives strokes round caps.
    // When a equals b the division is skipped and the result is the distance to that point, which
    // one-point strokes rely on.
    float t = length2 > 0.0f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const Vector2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

bool InsideOutline(const Vector2& p, const SpriteRecipe::Outline& shape) {
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
        const Vector2& a = shape[i];
        const Vector2& b = shape[j];
        // Counts the edges crossed by a ray toward greater x; an odd count means inside. The first
        // test fails for a level edge, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// A pictogram's pixel: inside a fill, or within half the line of a stroke (in pixels).
bool GlyphCovers(const SpriteRecipe& recipe, int32_t x, int32_t y, int32_t w, int32_t h) {
    // Fills are tested in 0..1 units but strokes in pixels, so a line keeps its width on a picture
    // that is not square.
    const Vector2 pixel(static_cast<float>(x) + 0.5f, static_cast<float>(h - 1 - y) + 0.5f);
    const Vector2 unit(pixel.x / static_cast<float>(w), pixel.y / static_cast<float>(h));
    for (const SpriteRecipe::Outline& fill : recipe.fills) {
        if (fill.size() >= 3 && InsideOutline(unit, fill)) {
            return true;
        }
    }
    const float half = 0.5f * static_cast<float>(std::max(1, recipe.line));
    auto scaled = [w, h](const Vector2& v) {
        return Vector2(v.x * static_cast<float>(w), v.y * static_cast<float>(h));
    };
    for (const SpriteRecipe::Outline& stroke : recipe.strokes) {
        for (size_t i = 0; i + 1 < stroke.size(); ++i) {
            if (SegmentDistance(pixel, scaled(stroke[i]), scaled(stroke[i + 1])) <= half) {
                return true;
            }
        }
        if (stroke.size() == 1 && SegmentDistance(pixel, scaled(stroke[0]), scaled(stroke[0])) <= half) {
            return true;
        }
    }
    return false;
}

// How far (x, y) lies inside the shape: true for a covered pixel.
bool Covers(const SpriteRecipe& recipe, int32_t x, int32_t y, int32_t w, int32_t h, bool& edge) {
    edge = false;
    // Maps pixel centres to -1..1: at width 4, column 0 gives -0.75 and column 3 gives 0.75.
    const float cx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2.0f - 1.0f;
    const float cy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2.0f - 1.0f;
    const int32_t line = std::max(1, recipe.line);
    // 0 on the outermost pixels, so "fromEdge < line" covers exactly `line` of them.
    const int32_t fromEdge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
    switch (recipe.shape) {
    case SpriteRecipe::Shape::Fill:
        return true;
    case SpriteRecipe::Shape::Frame:
        return fromEdge < line;
    case SpriteRecipe::Shape::Disc:
        return cx * cx + cy * cy <= 1.0f;
    case SpriteRecipe::Shape::Ring: {
        // On a 96 x 96 picture a line of 6 gives an inner radius of 0.875.
        const float inner = 1.0f - 2.0f * static_cast<float>(line) / static_cast<float>(std::min(w, h));
        const float r2 = cx * cx + cy * cy;
        return r2 <= 1.0f && r2 >= inner * inner;
    }
    case SpriteRecipe::Shape::Cross:
        return std::abs(2 * x + 1 - w) < line || std::abs(2 * y + 1 - h) < line;
    case SpriteRecipe::Shape::Bars: {
        // At width 64 a quarter is 16, so the bars cover columns 8 to 23 and 40 to 55.
        const int32_t quarter = std::max(1, w / 4);
        return (x >= quarter / 2 && x < quarter / 2 + quarter) ||
               (x >= w - quarter / 2 - quarter && x < w - quarter / 2);
    }
    case SpriteRecipe::Shape::Arrow:
        // Rows run from the top: the point is on the first row, the base on the last.
        return std::fabs(cx) <= (cy + 1.0f) / 2.0f;
    case SpriteRecipe::Shape::Badge: {
        // Corners cut round with a radius of a quarter of the short side.
        const float radius = static_cast<float>(std::min(w, h)) / 4.0f;
        // dx and dy are both above zero only in a corner. At 128 x 64 the radius is 16, and pixel
        // (0, 0) has 15.5 for each: 480.5 exceeds 256, so it is cut away.
        const float dx = std::max(0.0f, radius - (static_cast<float>(std::min(x, w - 1 - x)) + 0.5f));
        const float dy = std::max(0.0f, radius - (static_cast<float>(std::min(y, h - 1 - y)) + 0.5f));
        if (dx * dx + dy * dy > radius * radius) {
            return false;
        }
        edge = fromEdge < line || dx * dx + dy * dy > (radius - line) * (radius - line);
        return true;
    }
    case SpriteRecipe::Shape::Glyph:
        return GlyphCovers(recipe, x, y, w, h);
    }
    return false;
}

} // namespace

Color SpritePicture::At(int32_t x, int32_t y) const {
    // No bounds check: x and y must lie inside the picture.
    const uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

SpritePicture SpriteRecipe::Draw(int32_t width, int32_t height, std::string_view name) const {
    SpritePicture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const Color body = colorFromName ? HueOf(name) : color;
    // Used only where Covers sets edge, which only a Badge does; alpha stays that of the body.
    const Color rim{body.r * 0.45f, body.g * 0.45f, body.b * 0.45f, body.a};
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            bool edge = false;
            if (!Covers(*this, x, y, width, height, edge)) {
                continue;
            }
            const Color& c = edge ? rim : body;
            uint8_t* p =
                &picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                              4];
            p[0] = Channel(c.r);
            p[1] = Channel(c.g);
            p[2] = Channel(c.b);
            p[3] = Channel(c.a);
        }
    }
    return picture;
}

} // namespace engine
