#pragma once

#include "platform/frontend/GL.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace engine {

// Pictures of text in one font file (SDL_ttf), white on clear so that a colour tints them, cached
// by string, pixel size and style; a picture not used for a while is dropped. Without a readable
// font file nothing is drawn and the failure is reported once.
class TextCache {
public:
    struct Picture {
        GLuint texture = 0;
        int width = 0;  // pixels
        int height = 0; // the font's line height at that size
    };

    explicit TextCache(std::filesystem::path fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `text` is one line; an empty line is a picture 0 wide with the line height.
    Picture Get(const std::string& text, int pixelSize, bool bold, bool italic, int64_t frame);
    // The line height at a size (0 without a font).
    int LineHeight(int pixelSize);
    void Trim(int64_t frame, int64_t keepFrames = 120);

private:
    _TTF_Font* Font(int pixelSize);

    struct Cached {
        Picture picture;
        int64_t lastUsed = 0;
    };
    std::filesystem::path fontPath;
    bool reported = false;
    std::map<int, _TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int>, Cached> pictures;
};

} // namespace engine
