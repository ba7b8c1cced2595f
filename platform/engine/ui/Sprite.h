#pragma once

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/ui/SpritePicture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A picture asset: its name, pixel size (and the borders that a sliced image keeps unstretched)
// and, for a catalogue sprite, its pixels, which the window draws tinted by the image's colour.
// Loaded through Resources by its path.
class Sprite : public Object {
public:
    Sprite(std::string name, Vector2 size, Vector4 border = Vector4(),
           std::shared_ptr<const SpritePicture> pixels = nullptr)
        : Object(std::move(name)), pixels(size), edges(border), drawn(std::move(pixels)) {}

    // Pixel width and height.
    Vector2 size() const { return pixels; }
    // Left, bottom, right, top borders in pixels.
    Vector4 border() const { return edges; }
    // The pixels, or null for a sprite registered by size alone (the window then looks for
    // <data>/Textures/<name>.png).
    const SpritePicture* picture() const { return drawn.get(); }

    // Registers a sprite of `size` pixels at the resource path; its name is the path's last part.
    static void Register(std::string path, Vector2 size, Vector4 border = Vector4());

private:
    Vector2 pixels;
    Vector4 edges;
    std::shared_ptr<const SpritePicture> drawn;
};

} // namespace engine
