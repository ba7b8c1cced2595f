/*
 * Renders strings through SDL_ttf into GL textures and keeps them in a map, stamped with the frame
 * of their last use. Get finds the font for the size, then the picture, rendering it on a miss;
 * Trim deletes pictures whose stamp has grown too old. Fonts stay open until the destructor.
 * Making and deleting textures needs a current GL context, in the destructor as well.
 */
#include "platform/frontend/TextCache.h"

#include "platform/engine/system/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine {

TextCache::TextCache(std::filesystem::path fontFile) : fontPath(std::move(fontFile)) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("text: the font library does not start: ") + TTF_GetError());
        reported = true;
    }
}

TextCache::~TextCache() {
    for (auto& [key, cached] : pictures) {
        glDeleteTextures(1, &cached.picture.texture);
    }
    for (auto& [size, font] : fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* TextCache::Font(int pixelSize) {
    // Clamped before the lookup, so sizes 1 and 4 share one font; Get still keys its pictures by
    // the size asked for.
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (auto found = fonts.find(pixelSize); found != fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_WasInit() != 0 ? TTF_OpenFont(fontPath.c_str(), pixelSize) : nullptr;
    if (font == nullptr && !reported) {
        Log::Error("text: font \"" + fontPath.string() + "\" cannot be opened (" + TTF_GetError() +
                   "); texts are not drawn");
        reported = true;
    }
    // A null font is stored as well, so a failed size is not opened again.
    fonts.emplace(pixelSize, font);
    return font;
}

int TextCache::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

TextCache::Picture TextCache::Get(const std::string& text, int pixelSize, bool bold, bool italic,
                                  int64_t frame) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) {
        return {};
    }
    if (text.empty()) {
        return {0, 0, TTF_FontLineSkip(font)};
    }
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    auto key = std::make_tuple(text, pixelSize, style);
    if (auto found = pictures.find(key); found != pictures.end()) {
        found->second.lastUsed = frame;
        return found->second.picture;
    }
    // The style belongs to the shared font, so it is set before each rendering.
    TTF_SetFontStyle(font, style);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    Picture picture{0, 0, TTF_FontLineSkip(font)};
    if (rendered != nullptr) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(rendered);
        if (rgba != nullptr) {
            glGenTextures(1, &picture.texture);
            glBindTexture(GL_TEXTURE_2D, picture.texture);
            // Rows of a surface may be padded, so GL is told the real row length in pixels. It
            // goes back to 0 afterwards because the setting is global and would skew other
            // uploads.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba->pixels);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            picture.width = rgba->w;
            picture.height = rgba->h;
            SDL_FreeSurface(rgba);
        }
    }
    // A failed rendering is cached too, with texture 0, and counts as used in this frame.
    pictures.emplace(std::move(key), Cached{picture, frame});
    return picture;
}

void TextCache::Trim(int64_t frame, int64_t keepFrames) {
    for (auto it = pictures.begin(); it != pictures.end();) {
        // With keepFrames 120, a picture last used in frame 100 survives frame 220 and goes in
        // frame 221.
        if (frame - it->second.lastUsed > keepFrames) {
            glDeleteTextures(1, &it->second.picture.texture);
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
