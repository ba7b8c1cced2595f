#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The pixels of a sprite: 8-bit RGBA, rows from the top (the window uploads them as they are).
struct SpritePicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba; // width * height * 4

    // The pixel at (x, y), y from the top; both inside the picture.
    Color At(int32_t x, int32_t y) const;
};

// How a catalogue sprite is drawn: a shape in a colour, filling the picture.
struct SpriteRecipe {
    enum class Shape : int32_t {
        Fill,  // the whole picture
        Frame, // a border `line` pixels wide
        Disc,  // the largest centred circle (an ellipse on a picture that is not square)
        Ring,  // that circle's edge, `line` pixels wide
        Cross, // a centred plus, arms `line` pixels wide
        Badge, // a rounded panel with a darker edge; with no colour given, its hue comes from the name
        Bars,  // two upright bars, each a quarter of the width (a pause mark)
        Arrow, // a triangle pointing up, its base the full width
        Glyph, // a pictogram: `strokes` drawn `line` pixels wide and `fills` filled
    };
    // A list of points (x, y) across the picture from 0 to 1, y up from the bottom.
    using Outline = std::vector<Vector2>;
    Shape shape = Shape::Fill;
    Color color = Color::white();
    bool colorFromName = false;   // Badge only: the colour is picked from the sprite's name
    int32_t line = 2;             // pixels
    std::vector<Outline> strokes; // Glyph: open lines through their points
    std::vector<Outline> fills;   // Glyph: closed shapes (even-odd)

    // The picture of `width` x `height` pixels (both > 0); `name` picks a Badge's hue.
    SpritePicture Draw(int32_t width, int32_t height, std::string_view name) const;
};

} // namespace engine
