#pragma once

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

#include <string>
#include <string_view>

namespace engine {

// A picture asset as widgets need it headless: its name and pixel size (and the borders that a
// sliced image keeps unstretched). Loaded through Resources by its path.
class Sprite : public Object {
public:
    Sprite(std::string name, Vector2 size, Vector4 border = Vector4())
        : Object(std::move(name)), pixels(size), edges(border) {}

    // Pixel width and height.
    Vector2 size() const { return pixels; }
    // Left, bottom, right, top borders in pixels.
    Vector4 border() const { return edges; }

    // Registers a sprite of `size` pixels at the resource path; its name is the path's last part.
    static void Register(std::string path, Vector2 size, Vector4 border = Vector4());

private:
    Vector2 pixels;
    Vector4 edges;
};

} // namespace engine
