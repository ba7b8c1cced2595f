/*
 * Turns the triangles of a shared mesh into a Bullet triangle shape. Storing a mesh reports a
 * shape change, and CreateShape then copies the scaled triangles into a new shape that owns its
 * copy, so later edits to the mesh don't reach it.
 */
#include "platform/engine/physics/MeshCollider.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsProxies.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

// Owns the triangle copy that a Bullet mesh shape only points at.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    // The base is initialised before the member, so mesh.get() is read while the pointer still
    // holds the triangles; the move comes after.
    OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), triangles(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> triangles;
};

} // namespace

void MeshCollider::SetSharedMesh(Ref<Mesh> value) {
    mesh = std::move(value);
    // Comes after the assignment, so a shape built in response reads the new mesh.
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    if (!mesh || mesh->triangleCount() == 0) {
        Log::Warning("physics: mesh collider on '" + gameObject()->name() + "' has no mesh with triangles");
        return nullptr;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto& v = mesh->vertices;
    const auto& idx = mesh->triangles;
    // Leftover indices that don't fill a triangle are dropped: with 7 indices, i takes 0 and 3,
    // and the last index is ignored.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // One bad index rejects the whole mesh, not just its triangle.
        if (idx[i] < 0 || idx[i + 1] < 0 || idx[i + 2] < 0 || static_cast<size_t>(idx[i]) >= v.size() ||
            static_cast<size_t>(idx[i + 1]) >= v.size() || static_cast<size_t>(idx[i + 2]) >= v.size()) {
            Log::Error("physics: mesh '" + mesh->name() + "' of '" + gameObject()->name() + "': triangle " +
                       std::to_string(i / 3) + " has an index out of range; the collider takes no part");
            return nullptr;
        }
        // Bullet's front face is the one Cross(b - a, c - a) points out of, as ours.
        triangles->addTriangle(ToBullet(Vector3::Scale(v[idx[i]], scale)),
                               ToBullet(Vector3::Scale(v[idx[i + 1]], scale)),
                               ToBullet(Vector3::Scale(v[idx[i + 2]], scale)));
    }
    return std::make_unique<OwnedMeshShape>(std::move(triangles));
}

} // namespace engine
