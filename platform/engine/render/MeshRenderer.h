#pragma once

#include <string_view>

#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

// Draws a mesh (a built-in primitive or a mesh asset) at its object's transform with its
// materials, one material slot per sub-mesh. Owned by its game object; the mesh is shared.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    // mesh
    const Ref<Mesh>& mesh() const { return drawnMesh; }
    void SetMesh(Ref<Mesh> value) { drawnMesh = std::move(value); }
    void SetMesh(PrimitiveType primitive) { drawnMesh = Mesh::Primitive(primitive); }
    // The mesh asset at a resource path. When there is none the failure is reported (naming the
    // object and the path), the current mesh is kept and false returned.
    bool LoadMesh(std::string_view path);

    // The mesh's bounds carried through the object's transform (a point at the object's position
    // when it has no mesh).
    Bounds bounds() const override;

protected:
    void Describe(RenderItem& item) const override;

private:
    Ref<Mesh> drawnMesh;
};

} // namespace engine
