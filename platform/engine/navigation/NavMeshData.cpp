/*
 * Turns a triangle soup into a one-tile Detour mesh and answers position and path queries on it.
 * Build checks the indices, lets Recast go from voxels to polygons and hands the result to Detour;
 * a stage that fails throws through Require. The queries first snap their input to a polygon with
 * NearestPolygon and then work from there. They share one dtNavMeshQuery, which keeps its search
 * state inside even when called from const methods, so queries on the same mesh must not run at
 * the same time on several threads.
 */
#include "platform/engine/navigation/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "platform/engine/navigation/NavMeshStraightCorridor.h"

namespace engine {

namespace {

// Build sets this flag on every polygon and the query filter asks for it; a polygon without it
// would not be found by any query here.
constexpr unsigned short WalkableFlag = 1;
// A longer route is cut at this many polygons, and CalculatePath then reports it as partial.
constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 256;

// Owns the intermediate Recast structures of one build.
struct RecastStages {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polyMesh = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastStages() {
        // Also runs when Require throws midway, so a failed build releases what its stages made.
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polyMesh);
        rcFreePolyMeshDetail(detail);
    }
};

void Require(bool ok, const char* stage) {
    if (!ok) {
        throw NavMeshBuildError(std::string("navigation mesh build failed at \"") + stage + "\"");
    }
}

// Converts metres to whole voxels, rounding against the agent: height and radius go up, climb goes
// down. A radius of 0.5 m on 0.2 m cells is 2.5 and becomes 3 cells, so 0.6 m is kept clear of
// walls.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings give the side of a square, Recast wants its area: a side of 20 becomes 400
    // cells.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = 6;
    // Below 0.9 cells the height sampling is switched off with 0; the default of 6 cells of 0.2 m
    // samples every 1.2 m.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Each stage reads what the one before left in `st`, so the order is fixed.
void BuildPolyMesh(const NavMeshGeometry& geometry, const rcConfig& cfg, RecastStages& st) {
    // With false the context neither logs nor times, so the stage name given to Require is what
    // tells where a build failed.
    rcContext ctx(false);
    // Recast reads three packed floats per vertex, so Vector3 must stay exactly x, y, z without
    // padding.
    const auto* verts = reinterpret_cast<const float*>(geometry.vertices.data());
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    // Zero is Recast's unwalkable area. Triangles steeper than the slope limit keep it but are
    // still rasterized, so they block as obstacles.
    std::vector<unsigned char> areas(triangleCount, 0);

    Require(rcCreateHeightfield(&ctx, *st.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
            "heightfield");
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertexCount, geometry.indices.data(),
                            triangleCount, areas.data());
    Require(rcRasterizeTriangles(&ctx, verts, vertexCount, geometry.indices.data(), areas.data(),
                                 triangleCount, *st.solid, cfg.walkableClimb),
            "rasterize");
    // The filters change which spans count as walkable, so they come before the compact
    // heightfield, which takes over only walkable ones. Low steps gain the mark; spans beside a
    // deep drop or with too little headroom lose it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *st.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *st.solid);
    Require(rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid, *st.compact),
            "compact heightfield");
    // Shrinks the floor by the agent's radius before regions are formed, so later queries can
    // treat the agent as a point.
    Require(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *st.compact), "erode");
    // rcBuildRegions grows its regions from this distance field and needs it first.
    Require(rcBuildDistanceField(&ctx, *st.compact), "distance field");
    Require(rcBuildRegions(&ctx, *st.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea), "regions");
    Require(rcBuildContours(&ctx, *st.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *st.contours),
            "contours");
    Require(rcBuildPolyMesh(&ctx, *st.contours, cfg.maxVertsPerPoly, *st.polyMesh), "polygon mesh");
    Require(rcBuildPolyMeshDetail(&ctx, *st.polyMesh, *st.compact, cfg.detailSampleDist,
                                  cfg.detailSampleMaxError, *st.detail),
            "detail mesh");
}

// Folds bytes into a running hash, so calls chain and their order counts.
void Mix(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

} // namespace

// Vertices are not shared: with three already stored, the new triangle gets indices 3, 4, 5.
void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    auto base = static_cast<int32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void NavMeshGeometry::AddBox(const Vector3 (&corners)[8]) {
    // Each face as four corner indices going round it, and the corner opposite the face
    // (to orient the face outwards whatever the box's handedness).
    static constexpr int faces[6][5] = {{0, 2, 3, 1, 4}, {4, 5, 7, 6, 0}, {0, 1, 5, 4, 2},
                                        {2, 6, 7, 3, 0}, {0, 4, 6, 2, 1}, {1, 3, 7, 5, 0}};
    Vector3 centre;
    for (const Vector3& c : corners) {
        centre += c * 0.125f;
    }
    for (const auto& f : faces) {
        const Vector3 &a = corners[f[0]], &b = corners[f[1]], &c = corners[f[2]], &d = corners[f[3]];
        // Compares the normal given by the winding with the direction from the centre to the face.
        // On a unit cube, face 4, 5, 7 has normal (0, 0, 1) and its corner 4 lies at (-0.5, -0.5,
        // 0.5) from the centre; the product 0.5 keeps the winding. A mirrored box gives a negative
        // one and is wound the other way. Recast marks only upward normals as walkable, so a
        // wrongly wound top would be no floor.
        bool outward = Vector3::Dot(Vector3::Cross(b - a, c - a), a - centre) > 0.0f;
        if (outward) {
            AddTriangle(a, b, c);
            AddTriangle(a, c, d);
        } else {
            AddTriangle(a, c, b);
            AddTriangle(a, d, c);
        }
    }
}

void NavMeshGeometry::Append(const NavMeshGeometry& other) {
    // Taken before the insert, as the shift for the other's indices: with 8 vertices here, its
    // index 2 becomes 10.
    auto base = static_cast<int32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int32_t i : other.indices) {
        indices.push_back(base + i);
    }
}

// Hashes raw bytes in order, so the same triangles added in another order give another hash. The
// settings are all floats; a new member that brought padding would let undefined bytes into the
// result.
uint64_t NavMeshContentHash(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    uint64_t hash = 14695981039346656037ull;
    Mix(hash, geometry.vertices.data(), geometry.vertices.size() * sizeof(Vector3));
    Mix(hash, geometry.indices.data(), geometry.indices.size() * sizeof(int32_t));
    Mix(hash, &settings, sizeof(settings));
    return hash;
}

std::shared_ptr<NavMeshData> NavMeshData::Build(const NavMeshGeometry& geometry,
                                                const NavMeshBuildSettings& settings) {
    if (geometry.indices.empty() || geometry.indices.size() % 3 != 0) {
        throw NavMeshBuildError("navigation mesh build failed: no triangles in the input geometry");
    }
    // Recast uses the indices unchecked, so one out of range would read outside the vertex array.
    for (int32_t i : geometry.indices) {
        if (i < 0 || i >= static_cast<int32_t>(geometry.vertices.size())) {
            throw NavMeshBuildError("navigation mesh build failed: triangle index " + std::to_string(i) +
                                    " is out of the vertex range");
        }
    }
    float bmin[3], bmax[3];
    rcCalcBounds(reinterpret_cast<const float*>(geometry.vertices.data()),
                 static_cast<int>(geometry.vertices.size()), bmin, bmax);
    rcConfig cfg = MakeConfig(settings, bmin, bmax);
    RecastStages st;
    BuildPolyMesh(geometry, cfg, st);
    // Recast can succeed with no polygons, for example when all the ground is too steep; that
    // counts as a failure here.
    Require(st.polyMesh->npolys > 0, "polygon mesh (no walkable surface)");
    for (int i = 0; i < st.polyMesh->npolys; ++i) {
        st.polyMesh->flags[i] = WalkableFlag;
    }

    // Borrows the arrays in `st`, which must live until dtCreateNavMeshData has packed them. The
    // vertices are in voxels, scaled by cs and ch; the agent's sizes are the unrounded metres.
    dtNavMeshCreateParams params{};
    params.verts = st.polyMesh->verts;
    params.vertCount = st.polyMesh->nverts;
    params.polys = st.polyMesh->polys;
    params.polyAreas = st.polyMesh->areas;
    params.polyFlags = st.polyMesh->flags;
    params.polyCount = st.polyMesh->npolys;
    params.nvp = st.polyMesh->nvp;
    params.detailMeshes = st.detail->meshes;
    params.detailVerts = st.detail->verts;
    params.detailVertsCount = st.detail->nverts;
    params.detailTris = st.detail->tris;
    params.detailTriCount = st.detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, st.polyMesh->bmin);
    rcVcopy(params.bmax, st.polyMesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize), "detour data");

    std::shared_ptr<NavMeshData> result(new NavMeshData());
    result->buildSettings = settings;
    result->polyCount = st.polyMesh->npolys;
    result->navMesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds; after a failure it is still
    // ours to free.
    if (!result->navMesh || dtStatusFailed(result->navMesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Require(false, "detour mesh");
    }
    result->query = dtAllocNavMeshQuery();
    // A search may use 4096 nodes; one that runs out ends at the best polygon reached so far.
    Require(result->query && dtStatusSucceed(result->query->init(result->navMesh, 4096)), "detour query");
    result->filter = std::make_unique<dtQueryFilter>();
    result->filter->setIncludeFlags(WalkableFlag);
    return result;
}

NavMeshData::~NavMeshData() {
    // The query refers to the mesh, so it goes first. Both calls accept null, which covers a build
    // that threw halfway.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(navMesh);
}

// Returns 0 and leaves `nearest` untouched when the box around the point holds no polygon.
uint64_t NavMeshData::NearestPolygon(const Vector3& point, const float (&halfExtents)[3],
                                     Vector3& nearest) const {
    dtPolyRef ref = 0;
    float closest[3];
    if (dtStatusFailed(query->findNearestPoly(&point.x, halfExtents, filter.get(), &ref, closest)) ||
        ref == 0) {
        return 0;
    }
    nearest = {closest[0], closest[1], closest[2]};
    return ref;
}

bool NavMeshData::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    Vector3 nearest;
    if (maxDistance <= 0.0f || NearestPolygon(source, extents, nearest) == 0) {
        return false;
    }
    float distance = Vector3::Distance(source, nearest);
    // The search box reaches further at its corners than maxDistance: with a limit of 1, a point
    // offset by (0.9, 0.9, 0) is found but lies 1.27 away and is refused.
    if (distance > maxDistance) {
        return false;
    }
    // The normal is plain up, not the slope of the surface.
    hit = {nearest, Vector3::up(), distance, true};
    return true;
}

// `corners` is filled only at the end, so it is empty whenever the result is PathInvalid.
NavMeshPathStatus NavMeshData::CalculatePath(const Vector3& source, const Vector3& target,
                                             std::vector<Vector3>& corners) const {
    corners.clear();
    corners.reserve(MaxCorners); // room for the longest path: a list planned into never grows again
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    Vector3 start, end;
    dtPolyRef startRef = NearestPolygon(source, extents, start);
    dtPolyRef endRef = NearestPolygon(target, extents, end);
    if (startRef == 0 || endRef == 0) {
        return NavMeshPathStatus::PathInvalid;
    }
    // A goal in sight is walked to in a straight line; the search is for the others.
    dtPolyRef polys[MaxPathPolygons];
    int polyCount =
        StraightCorridor(*query, *filter, startRef, &start.x, &end.x, endRef, polys, MaxPathPolygons);
    if (polyCount == 0) {
        const dtStatus found = query->findPath(startRef, endRef, &start.x, &end.x, filter.get(), polys,
                                               &polyCount, MaxPathPolygons);
        if (dtStatusFailed(found) || polyCount == 0) {
            return NavMeshPathStatus::PathInvalid;
        }
    }
    // A list that doesn't end on the goal's polygon stopped short; the end is then moved onto the
    // last polygon reached.
    bool partial = polys[polyCount - 1] != endRef;
    if (partial) {
        query->closestPointOnPoly(polys[polyCount - 1], &end.x, &end.x, nullptr);
    }
    float points[MaxCorners * 3];
    int cornerCount = 0;
    const dtStatus status = query->findStraightPath(&start.x, &end.x, polys, polyCount, points, nullptr,
                                                    nullptr, &cornerCount, MaxCorners);
    if (dtStatusFailed(status) || cornerCount == 0) {
        return NavMeshPathStatus::PathInvalid;
    }
    for (int i = 0; i < cornerCount; ++i) {
        corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    }
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

// Returns `from` unchanged when no mesh is near it, and the snapped start when the slide itself
// fails.
Vector3 NavMeshData::MoveAlongSurface(const Vector3& from, const Vector3& to) const {
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    Vector3 start;
    dtPolyRef startRef = NearestPolygon(from, extents, start);
    if (startRef == 0) {
        return from;
    }
    float result[3];
    dtPolyRef visited[16];
    int visitedCount = 0;
    if (dtStatusFailed(query->moveAlongSurface(startRef, &start.x, &to.x, filter.get(), result, visited,
                                               &visitedCount, 16)) ||
        visitedCount == 0) {
        return start;
    }
    // The slide doesn't follow the surface's height, so it is read from the polygon where the move
    // ended; if that fails, the slide's own height stays.
    float height = result[1];
    if (dtStatusSucceed(query->getPolyHeight(visited[visitedCount - 1], result, &height))) {
        result[1] = height;
    }
    return {result[0], result[1], result[2]};
}

} // namespace engine
