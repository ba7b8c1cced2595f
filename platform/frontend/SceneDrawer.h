#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/RenderRecord.h"
#include "platform/frontend/DrawContext.h"
#include "platform/frontend/MeshCache.h"
#include "platform/frontend/TextureCache.h"

#include <vector>

namespace engine {

// Draws what one camera sees of a frame's render record: mesh renderers with their first
// material (lit unless its shader is an "Unlit" one; colour and main texture; front faces only),
// trail and line renderers as strips turned to the camera, particles as billboards; opaque
// meshes first, nearest first, then the rest in queue order with the transparent queue blended,
// all lit by the record's lights. Small untextured opaque meshes (limbs, gun parts, crates) are
// carried into world space here and drawn together, one draw for the lit ones and one for the
// unlit: a software rasteriser pays for every draw.
class SceneDrawer {
public:
    SceneDrawer(DrawContext& context, MeshCache& meshes, TextureCache& textures)
        : draw(context), meshCache(meshes), textureCache(textures) {}

    // The camera's world-to-clip transform for its viewport.
    static Matrix4x4 ViewProjection(const Camera& camera);
    // The camera's viewport in screen pixels, made current; clears it as its flags (and its place
    // in a stack) ask.
    static void BeginCamera(const Camera& camera, bool isOverlay);

    void Draw(const Camera& camera, const RenderRecord& record, int64_t frame);

    static bool IsLit(const Material* material);

private:
    void DrawMesh(const RenderItem& item, int64_t frame);
    // Adds a small untextured mesh to its batch; false when it must be drawn on its own.
    bool Gather(const RenderItem& item, int64_t frame);
    void DrawBatches();
    void DrawStrip(const RenderItem& item, const Vector3& eye);
    void DrawParticles(const Camera& camera, const RenderRecord& record);
    static std::vector<ShaderLight> Lights(const RenderRecord& record);

    DrawContext& draw;
    MeshCache& meshCache;
    TextureCache& textureCache;
    std::vector<Vertex> scratch;
    std::vector<const RenderItem*> opaque;
    std::vector<Vertex> litBatch;
    std::vector<Vertex> unlitBatch;
};

} // namespace engine
