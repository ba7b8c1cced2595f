#pragma once

#include <cstdint>
#include <string>

namespace game {

// What a resource path in a data asset names; the content validator checks each kind.
enum class ResourceKind : int32_t {
    Sprite = 0,
    Template = 1, // an object template (registered builder or template document)
    AudioClip = 2,
    Material = 3,
    Texture = 4,
    AnimatorController = 5,
};

// A resource named by its path in a data asset ("Sprites/Icons/Icon1"); empty names nothing.
// The asset only keeps the path: the user loads the resource through the engine when needed.
template <ResourceKind Kind> struct ResourceRef {
    static constexpr ResourceKind kind = Kind;
    std::string path;

    bool empty() const { return path.empty(); }
    bool operator==(const ResourceRef&) const = default;
};

using SpriteRef = ResourceRef<ResourceKind::Sprite>;
using TemplateRef = ResourceRef<ResourceKind::Template>;
using AudioClipRef = ResourceRef<ResourceKind::AudioClip>;
using MaterialRef = ResourceRef<ResourceKind::Material>;
using TextureRef = ResourceRef<ResourceKind::Texture>;
using AnimatorControllerRef = ResourceRef<ResourceKind::AnimatorController>;

} // namespace game
