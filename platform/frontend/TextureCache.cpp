/*
 * Maps picture names and sprite instance ids to GL textures, uploading on the first request and
 * keeping the result until the destructor. Both lookups end in Upload; the one for sprites falls
 * back to the one for names when a sprite has no pixels of its own. A current GL context is needed
 * throughout, destructor included.
 */
#include "platform/frontend/TextureCache.h"

#include "platform/engine/system/Log.h"
#include "platform/frontend/PngImage.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [name, texture] : textures) {
        glDeleteTextures(1, &texture);
    }
    for (auto& [id, texture] : sprites) {
        glDeleteTextures(1, &texture);
    }
}

GLuint TextureCache::Upload(int width, int height, const uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The first row, the top of the picture, is v = 0: drawers put v = 0 at the top.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter below reads mipmaps; without them the texture would be incomplete and
    // not sample properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

GLuint TextureCache::Get(const Sprite& sprite) {
    const SpritePicture* picture = sprite.picture();
    if (picture == nullptr) {
        return Get(sprite.name());
    }
    // Keyed by id, not name: two sprites with the same name but their own pixels get separate
    // textures.
    if (auto found = sprites.find(sprite.GetInstanceID()); found != sprites.end()) {
        return found->second;
    }
    const GLuint texture = Upload(picture->width, picture->height, picture->rgba.data());
    sprites.emplace(sprite.GetInstanceID(), texture);
    return texture;
}

GLuint TextureCache::Get(const std::string& name) {
    if (name.empty()) {
        return 0;
    }
    if (auto found = textures.find(name); found != textures.end()) {
        return found->second;
    }
    GLuint texture = 0;
    try {
        const PngImage image = PngImage::Read(root / (name + ".png"));
        texture = Upload(image.width, image.height, image.pixels.data());
    } catch (const PngError& error) {
        Log::Error(std::string("texture \"") + name + "\": " + error.what() + "; drawn without it");
    }
    // A failure is stored as 0, which keeps the file from being read and reported again at every
    // draw.
    textures.emplace(name, texture);
    return texture;
}

} // namespace engine
