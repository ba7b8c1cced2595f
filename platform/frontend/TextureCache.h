#pragma once

#include "platform/frontend/GL.h"

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// Textures by name: "<folder>/<name>.png" uploaded on first use. A name with no readable file
// is reported once (naming the file) and draws untextured (texture 0).
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path folder) : root(std::move(folder)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 for "" or a missing picture.
    GLuint Get(const std::string& name);

private:
    std::filesystem::path root;
    std::map<std::string, GLuint, std::less<>> textures;
};

} // namespace engine
