#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class Light;
class ParticleSystem;

enum class RenderItemKind : int32_t { Mesh = 0, Trail = 1, Line = 2 };

// One renderer as the render step saw it: enough for a front end to draw it, or for a test to
// read what would have been drawn.
struct RenderItem {
    Ref<Renderer> renderer;
    RenderItemKind kind = RenderItemKind::Mesh;
    int32_t layer = 0;
    Matrix4x4 localToWorld;
    Bounds bounds; // world space
    std::vector<Ref<Material>> materials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    // a mesh
    Ref<Mesh> mesh;
    // a strip (trail or line): its points in world space, oldest or first first
    std::vector<Vector3> points;
    float startWidth = 0.0f;
    float endWidth = 0.0f;
    Color startColor;
    Color endColor;

    // The queue of its first material (opaque geometry without one).
    int32_t renderQueue() const;
    // Back to a blank entry holding no handles; its lists keep their capacity.
    void Clear();
};

// One light as the render step saw it.
struct LightItem {
    Ref<Light> light;
    Vector3 position;  // world space
    Vector3 direction; // world space, where it shines (the object's forward)
};

// One particle system that has live particles.
struct ParticleItem {
    Ref<ParticleSystem> system;
    int32_t particleCount = 0;
    std::vector<Vector3> positions; // world space

    // Back to a blank entry holding no handle; its list keeps its capacity.
    void Clear() {
        system = nullptr;
        particleCount = 0;
        positions.clear();
    }
};

// What one frame's render step drew: renderers in drawing order (by render queue, then by the
// order they were enabled), the lights, the particle systems with live particles.
struct RenderRecord {
    int32_t frameCount = 0; // Time::frameCount of the frame; 0 before the first render step
    std::vector<RenderItem> renderers;
    std::vector<LightItem> lights;
    std::vector<ParticleItem> particles;
};

} // namespace engine
