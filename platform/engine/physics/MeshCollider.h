#pragma once

#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

// Triangles of a mesh as a static surface. Rays hit front faces only (a ray from behind passes),
// so a cast starting inside a closed mesh does not report it. A mesh collider on a body that is
// not kinematic is reported and takes no part (moving bodies need convex shapes).
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    const Ref<Mesh>& sharedMesh() const { return mesh; }
    // Read when the collider (re)joins the world: call again after editing the mesh.
    void SetSharedMesh(Ref<Mesh> value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    Ref<Mesh> mesh;
};

} // namespace engine
