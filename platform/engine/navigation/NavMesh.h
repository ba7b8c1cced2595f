#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/navigation/NavMeshData.h"

namespace engine {

// A path found by NavMesh::CalculatePath or followed by an agent.
class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void ClearCorners() { corners.clear(); }
};

// The navigation mesh of the level in play and the queries on it. A level scene builds it from
// its static colliders once it has loaded (BuildFromStaticColliders); a build whose input has the
// same content hash as an earlier one reuses that mesh. Area masks are accepted for their names'
// sake: the mesh has one walkable area.
class NavMesh {
public:
    static constexpr int32_t AllAreas = -1;

    // Builds (or takes from the cache) the mesh of every enabled, solid collider that does not move
    // with a body, of the active objects of the loaded scenes, and makes it the active mesh.
    // Throws NavMeshBuildError when there is nothing walkable.
    static std::shared_ptr<NavMeshData> BuildFromStaticColliders(const NavMeshBuildSettings& settings = {});
    // The same for given geometry (tests, tools).
    static std::shared_ptr<NavMeshData> Build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings = {});
    static void SetActive(std::shared_ptr<NavMeshData> mesh);
    static const std::shared_ptr<NavMeshData>& active();
    static void ClearCache();
    // How many builds the cache holds (diagnostics, tests).
    static size_t cachedCount();

    // queries on the active mesh (false / invalid without one)
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int32_t areaMask = AllAreas);
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int32_t areaMask,
                              NavMeshPath& path);
};

} // namespace engine
