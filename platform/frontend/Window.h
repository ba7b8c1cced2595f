#pragma once

#include "platform/frontend/PngImage.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

// A window that cannot be opened (no display, no OpenGL 3.3); the message says why.
class WindowError : public std::runtime_error {
public:
    explicit WindowError(const std::string& what) : std::runtime_error(what) {}
};

// The game's window: an SDL window with an OpenGL 3.3 core context, current on the thread that
// made it. One at a time; closing it ends SDL's video.
class Window {
public:
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drawable size in pixels.
    int width() const;
    int height() const;
    void Present();
    // What the back buffer holds now, rows from the top.
    PngImage ReadPixels() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace engine
