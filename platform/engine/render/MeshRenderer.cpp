/*
 * Gives a renderer its mesh: loads it by path, reports its world-space box and puts it in the item
 * the render step records. These share one mesh handle, which may be null.
 */
#include "platform/engine/render/MeshRenderer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/RenderRecord.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"

namespace engine {

bool MeshRenderer::LoadMesh(std::string_view path) {
    Ref<Mesh> loaded = Resources::Load<Mesh>(path);
    if (!loaded) {
        Log::Error("MeshRenderer on '" + name() + "': no mesh at \"" + std::string(path) +
                   "\"; the current mesh is kept");
        return false;
    }
    drawnMesh = std::move(loaded);
    return true;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = *transform();
    if (!drawnMesh) {
        return Bounds(t.position(), Vector3::zero());
    }
    const Bounds& local = drawnMesh->bounds();
    Matrix4x4 toWorld = t.localToWorldMatrix();
    Bounds world(toWorld.MultiplyPoint3x4(local.min()), Vector3::zero());
    // Corner 0 is the local minimum the box started from. Carrying all eight corners over keeps
    // the box right under rotation: a unit cube turned 45 degrees about y becomes about 1.414 wide
    // on x and z.
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 offset((corner & 1) ? local.extents.x : -local.extents.x,
                       (corner & 2) ? local.extents.y : -local.extents.y,
                       (corner & 4) ? local.extents.z : -local.extents.z);
        world.Encapsulate(toWorld.MultiplyPoint3x4(local.center + offset));
    }
    return world;
}

void MeshRenderer::Describe(RenderItem& item) const {
    Renderer::Describe(item);
    item.kind = RenderItemKind::Mesh;
    item.mesh = drawnMesh;
}

} // namespace engine
