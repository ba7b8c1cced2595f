/*
 * Stores a maker of sprites without pixels in Resources; the name is taken from the path before
 * the path itself is moved away.
 */
#include "platform/engine/ui/Sprite.h"

#include "platform/engine/scene/Resources.h"

namespace engine {

void Sprite::Register(std::string path, Vector2 size, Vector4 border) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Resources::Register(std::move(path), [name = std::move(name), size, border] {
        return Ref<Object>(MakeRef<Sprite>(name, size, border));
    });
}

} // namespace engine
