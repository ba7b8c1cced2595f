#pragma once

#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A key table that cannot be read (names the source and the entry).
class KeyTouchTableError : public std::runtime_error {
public:
    explicit KeyTouchTableError(const std::string& what) : std::runtime_error(what) {}
};

// Where keys and the look button touch the screen, on a reference screen (pixels from the lower
// left) that is scaled to the window: sticks (four keys push a finger from the stick's centre by
// its radius), buttons (a key holds a finger on a point) and the look pad (a mouse button holds a
// finger there that the mouse drags). A point is "x" and "y", or the centre of a "widget" (its
// object path) of the table's "layout" document (a template file, relative to the table's
// folder), so the keys press where the screen has its controls. Key names are the window system's ("W",
// "Space", "Left Ctrl", "Escape").
struct KeyTouchTable {
    struct Stick {
        std::string name;
        Vector2 centre;
        float radius = 0.0f;
        std::string up, down, left, right;
    };
    struct Button {
        std::string name;
        std::string key;
        Vector2 point;
    };
    Vector2 reference{1280.0f, 720.0f};
    std::vector<Stick> sticks;
    std::vector<Button> buttons;
    Vector2 look;
    std::string lookButton = "right"; // "left", "middle" or "right"

    // Every key the table names, in table order (for the caller to check against its keyboard).
    std::vector<std::string> KeyNames() const;

    // `folder` is where a "layout" document is looked for.
    static KeyTouchTable Parse(std::string_view json, const std::string& sourceName,
                               const std::filesystem::path& folder = {});
    static KeyTouchTable Load(const std::filesystem::path& file);
};

} // namespace engine
