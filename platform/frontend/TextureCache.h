#pragma once

#include "platform/engine/ui/Sprite.h"
#include "platform/frontend/GL.h"

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// Textures by name: "<folder>/<name>.png" uploaded on first use. A name with no readable file
// is reported once (naming the file) and draws untextured (texture 0). A sprite with pixels of
// its own is uploaded from them, once per loaded sprite.
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path folder) : root(std::move(folder)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 for "" or a missing picture.
    GLuint Get(const std::string& name);
    // The sprite's own pixels, else the picture named after it.
    GLuint Get(const Sprite& sprite);

private:
    static GLuint Upload(int width, int height, const uint8_t* rgba);

    std::filesystem::path root;
    std::map<std::string, GLuint, std::less<>> textures;
    std::map<int32_t, GLuint> sprites; // by the sprite's instance id
};

} // namespace engine
