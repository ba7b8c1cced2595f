/*
 * Turns the level's solid colliders into triangles, gets a navigation mesh for them and answers
 * queries on whichever mesh is active. BuildFromStaticColliders gathers the geometry and hands it
 * to Build, which looks it up by content hash, builds on a miss and makes the result active. The
 * active mesh and the cache are process-wide statics used without a lock, and each holds its own
 * shared reference. Queries report failure until a mesh has been set.
 */
#include "platform/engine/navigation/NavMesh.h"

#include <unordered_map>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

namespace {

std::shared_ptr<NavMeshData>& Active() {
    static std::shared_ptr<NavMeshData> mesh;
    return mesh;
}

std::unordered_map<uint64_t, std::shared_ptr<NavMeshData>>& Cache() {
    static std::unordered_map<uint64_t, std::shared_ptr<NavMeshData>> cache;
    return cache;
}

void AddBoxCorners(NavMeshGeometry& geometry, const Transform& t, const Vector3& centre,
                   const Vector3& size) {
    Vector3 corners[8];
    // Each bit of i picks a side on one axis: i = 5 (binary 101) is +x, -y, +z. The bounds branch
    // of AddCollider numbers its corners the same way, as both feed AddBox.
    for (int i = 0; i < 8; ++i) {
        Vector3 local(centre.x + ((i & 1) ? 0.5f : -0.5f) * size.x,
                      centre.y + ((i & 2) ? 0.5f : -0.5f) * size.y,
                      centre.z + ((i & 4) ? 0.5f : -0.5f) * size.z);
        corners[i] = t.TransformPoint(local);
    }
    geometry.AddBox(corners);
}

void AddMesh(NavMeshGeometry& geometry, const Transform& t, const Mesh& mesh) {
    // The indices count from this mesh's own first vertex, so it is collected as a separate piece
    // before it joins the rest.
    NavMeshGeometry part;
    for (const Vector3& v : mesh.vertices) {
        part.vertices.push_back(t.TransformPoint(v));
    }
    for (int32_t i : mesh.triangles) {
        if (i >= 0 && i < static_cast<int32_t>(mesh.vertices.size())) {
            part.indices.push_back(i);
        }
    }
    // Integer division rounds down, so a list of 8 indices is cut to 6 and no incomplete triangle
    // is left at the end.
    part.indices.resize(part.indices.size() / 3 * 3);
    geometry.Append(part);
}

// A collider's solid as triangles: boxes and meshes exactly, other shapes as their bounds.
void AddCollider(NavMeshGeometry& geometry, const Collider& collider) {
    const Transform& t = *collider.transform();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        AddBoxCorners(geometry, t, box->center(), box->size());
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        // A mesh collider with no mesh adds nothing; it does not fall back to its bounds.
        if (mesh->sharedMesh()) {
            AddMesh(geometry, t, *mesh->sharedMesh());
        }
    } else {
        Bounds b = collider.bounds();
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            corners[i] = {(i & 1) ? b.max().x : b.min().x, (i & 2) ? b.max().y : b.min().y,
                          (i & 4) ? b.max().z : b.min().z};
        }
        geometry.AddBox(corners);
    }
}

} // namespace

std::shared_ptr<NavMeshData> NavMesh::Build(const NavMeshGeometry& geometry,
                                            const NavMeshBuildSettings& settings) {
    uint64_t hash = NavMeshContentHash(geometry, settings);
    auto found = Cache().find(hash);
    std::shared_ptr<NavMeshData> mesh =
        found != Cache().end() ? found->second : NavMeshData::Build(geometry, settings);
    // Reached only if the build did not throw, so a failed build leaves the cache and the active
    // mesh as they were. After a hit this stores the same pointer again.
    Cache()[hash] = mesh;
    SetActive(mesh);
    return mesh;
}

std::shared_ptr<NavMeshData> NavMesh::BuildFromStaticColliders(const NavMeshBuildSettings& settings) {
    NavMeshGeometry geometry;
    for (const Ref<Collider>& collider : Object::FindObjectsOfType<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger() ||
            dynamic_cast<const CharacterController*>(collider.get()) != nullptr ||
            collider->GetComponent<Rigidbody>()) {
            continue;
        }
        AddCollider(geometry, *collider);
    }
    return Build(geometry, settings);
}

void NavMesh::SetActive(std::shared_ptr<NavMeshData> mesh) {
    Active() = std::move(mesh);
}
const std::shared_ptr<NavMeshData>& NavMesh::active() {
    return Active();
}
// The active mesh survives this through its own reference, but the next Build of the same content
// builds anew.
void NavMesh::ClearCache() {
    Cache().clear();
}
size_t NavMesh::cachedCount() {
    return Cache().size();
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int32_t) {
    if (!Active()) {
        // Clears the caller's hit so that a result from an earlier query is not mistaken for this
        // one.
        hit = NavMeshHit{};
        return false;
    }
    return Active()->SamplePosition(sourcePosition, hit, maxDistance);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int32_t,
                            NavMeshPath& path) {
    path.corners.clear();
    path.status = Active() ? Active()->CalculatePath(sourcePosition, targetPosition, path.corners)
                           : NavMeshPathStatus::PathInvalid;
    // A partial path also returns true; callers that must reach the target have to look at
    // path.status.
    return path.status != NavMeshPathStatus::PathInvalid;
}

} // namespace engine
