#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A triangle soup in world space (metres): three indices per triangle into `vertices`.
// A triangle faces up when Cross(b - a, c - a) points up (clockwise seen from above).
struct NavMeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // The six faces of an oriented box given by its eight corners (x, y, z bits of the index
    // select the max side: corner 0 = min, corner 7 = max).
    void AddBox(const Vector3 (&corners)[8]);
    void Append(const NavMeshGeometry& other);
};

// The agent the mesh is built for and the voxel grid used to build it.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;   // m
    float agentHeight = 2.0f;   // m
    float agentClimb = 0.4f;    // m, the highest step walked up
    float agentSlope = 45.0f;   // degrees, the steepest walkable surface
    float cellSize = 0.2f;      // m, horizontal voxel size
    float cellHeight = 0.1f;    // m, vertical voxel size
    float regionMinSize = 2.0f; // cells (side), smaller islands are dropped
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;       // m
    float edgeMaxError = 1.3f;         // cells
    float detailSampleDistance = 6.0f; // cells
    float detailSampleMaxError = 1.0f; // cells
};

// The building of a navigation mesh failed (empty input or a Recast stage refused it).
class NavMeshBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class NavMeshPathStatus : int32_t { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A point found on the mesh.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    bool hit = false;
};

// Stable content hash (64-bit FNV-1a) of the geometry and the settings: equal input, equal hash.
uint64_t NavMeshContentHash(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

// A built navigation mesh (one Detour tile) and its query object. Immutable after the build;
// shared by the scene that built it and the agents that walk it.
class NavMeshData {
public:
    // Builds from the geometry; throws NavMeshBuildError naming the failed stage.
    static std::shared_ptr<NavMeshData> Build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavMeshBuildSettings& settings() const { return buildSettings; }
    int polygonCount() const { return polyCount; }

    // The nearest point on the mesh within maxDistance of source (any direction).
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) const;
    // The corners of the shortest path from source to target (both snapped to the mesh).
    // Partial when target cannot be reached: the path ends at the reachable point nearest to it.
    NavMeshPathStatus CalculatePath(const Vector3& source, const Vector3& target,
                                    std::vector<Vector3>& corners) const;
    // Slides from `from` towards `to` along the mesh surface; returns where it stops (on the mesh).
    Vector3 MoveAlongSurface(const Vector3& from, const Vector3& to) const;

private:
    friend class NavMeshCrowd; // steers its agents on the Detour mesh
    NavMeshData() = default;
    uint64_t NearestPolygon(const Vector3& point, const float (&halfExtents)[3], Vector3& nearest) const;

    NavMeshBuildSettings buildSettings;
    int polyCount = 0;
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    std::unique_ptr<dtQueryFilter> filter;
};

} // namespace engine
