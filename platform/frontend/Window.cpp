/*
 * Opens an SDL window with its OpenGL context, swaps its buffers and copies its pixels out. The
 * constructor brings up video, then the window, then the context, and the destructor takes them
 * down in reverse.
 */
#include "platform/frontend/Window.h"

#include "platform/frontend/GL.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

Window::Window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(std::string("no display: ") + SDL_GetError());
    }
    // SDL uses these attributes when it creates the window and the context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        // The message is copied before the clean-up calls, which may replace it. The destructor
        // does not run when the constructor throws, so each failure undoes by hand the steps that
        // succeeded.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("the window cannot be opened: " + why);
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no OpenGL 3.3 core context: " + why);
    }
    SDL_GL_SetSwapInterval(0); // the driver paces frames itself
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    // At least 1, so that a caller can divide by it.
    return std::max(w, 1);
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return std::max(h, 1);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

PngImage Window::ReadPixels() const {
    PngImage image;
    image.width = width();
    image.height = height();
    std::vector<uint8_t> bottomUp(static_cast<size_t>(image.width) * image.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.pixels.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(image.width) * 4;
    // OpenGL returns the bottom row first, so rows are copied in reverse: at height 720, row 0
    // comes from row 719.
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(&bottomUp[static_cast<size_t>(image.height - 1 - y) * row], row, &image.pixels[y * row]);
    }
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255; // the frame as shown: opaque
    }
    return image;
}

} // namespace engine
