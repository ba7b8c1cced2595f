#pragma once

#include "platform/engine/math/Vector4.h"
#include "platform/engine/ui/SpritePicture.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sprite catalogue that cannot be read: the source, the JSON path of the bad entry and why.
class SpriteCatalogueError : public std::runtime_error {
public:
    SpriteCatalogueError(const std::string& source, std::string jsonPath, std::string reason)
        : std::runtime_error(source + ": " + jsonPath + ": " + reason), path(std::move(jsonPath)),
          why(std::move(reason)) {}

    const std::string& jsonPath() const { return path; }
    const std::string& reason() const { return why; }

private:
    std::string path;
    std::string why;
};

// One sprite of the catalogue: where it is registered, its pixel size, borders and drawing.
struct SpriteEntry {
    std::string path;
    int32_t width = 0;
    int32_t height = 0;
    Vector4 border; // left, bottom, right, top
    SpriteRecipe recipe;
};

// The game's sprites as one document:
//   {"sprites": [{"path": "UI/Input/Jump", "size": [96, 96], "shape": "Ring", "color": [1, 1, 1, 1],
//                 "line": 6, "border": [0, 0, 0, 0]},
//                {"folder": "UI/Weapons", "names": ["AK47", ...], "size": [128, 64], "shape": "Badge"}]}
// An entry names one path, or a folder and the names in it (a family drawn alike). Shapes:
// Fill, Frame, Disc, Ring, Cross, Badge (a Badge without a colour takes a hue from its name),
// Glyph (a pictogram: "strokes", lines through x, y pairs from 0 to 1 with y up, `line` pixels
// wide, and "fills", closed shapes of such pairs).
// Sizes are whole pixels 1..1024, colours four channels 0..1, paths unique.
class SpriteCatalogue {
public:
    static constexpr int32_t MaxSide = 1024;

    // Every entry, families expanded, in document order; a bad entry throws SpriteCatalogueError.
    static std::vector<SpriteEntry> Parse(std::string_view json, const std::string& sourceName);
    // Registers each entry at its path; the picture is drawn when the sprite is first loaded.
    static void Register(const std::vector<SpriteEntry>& entries);
};

} // namespace engine
