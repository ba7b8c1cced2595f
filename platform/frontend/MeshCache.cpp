/*
 * Turns indexed meshes into unindexed triangle buffers and hands them out by mesh pointer. Get
 * uploads on first use or when the mesh's counts differ from those recorded, and stamps the entry
 * with the frame; Trim later frees entries by that stamp.
 */
#include "platform/frontend/MeshCache.h"

#include "platform/frontend/DrawContext.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// Texture place of a corner: the two axes across the face's main axis, one unit a metre.
void ProjectTexture(Vertex& corner, const Vector3& normal, const Vector3& at) {
    // Only the size of each component counts, so opposite faces project alike. A face with normal
    // (0, 1, 0) maps the point (2, 0, 5) to (2, 5). On a tie x goes before y, and y before z.
    const float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    if (ax >= ay && ax >= az) {
        corner.u = at.z;
        corner.v = at.y;
    } else if (ay >= az) {
        corner.u = at.x;
        corner.v = at.z;
    } else {
        corner.u = at.x;
        corner.v = at.y;
    }
}

} // namespace

MeshCache::~MeshCache() {
    for (auto& [mesh, entry] : entries) {
        Release(entry);
    }
}

void MeshCache::Release(Entry& entry) {
    glDeleteBuffers(1, &entry.buffer);
    glDeleteVertexArrays(1, &entry.vertexArray);
    // Zero marks an entry without GL objects, which is what Get and Upload test for.
    entry.buffer = 0;
    entry.vertexArray = 0;
}

void MeshCache::Upload(const Mesh& mesh, Entry& entry) {
    std::vector<Vertex> corners;
    corners.reserve(mesh.triangles.size());
    const auto vertexCount = static_cast<int32_t>(mesh.vertices.size());
    // Leftover indices that make no full triangle are ignored: seven indices give two triangles.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int32_t ia = mesh.triangles[t], ib = mesh.triangles[t + 1], ic = mesh.triangles[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) {
            continue; // a bad index draws nothing rather than reading past the vertices
        }
        const Vector3 a = mesh.vertices[ia], b = mesh.vertices[ib], c = mesh.vertices[ic];
        const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
        for (const Vector3& at : {a, b, c}) {
            Vertex corner;
            corner.x = at.x;
            corner.y = at.y;
            corner.z = at.z;
            corner.nx = normal.x;
            corner.ny = normal.y;
            corner.nz = normal.z;
            ProjectTexture(corner, normal, at);
            corners.push_back(corner);
        }
    }
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.buffer);
    }
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vertex)), corners.data(),
                 GL_STATIC_DRAW);
    DrawContext::DescribeVertexLayout();
    glBindVertexArray(0);
    // The count is read before the next line may move the corners away.
    entry.vertexCount = static_cast<GLsizei>(corners.size());
    entry.corners = corners.size() <= BatchCorners ? std::move(corners) : std::vector<Vertex>();
    // The mesh's own counts are recorded, so triangles skipped for bad indices do not cause an
    // upload on each call.
    entry.sourceVertices = mesh.vertices.size();
    entry.sourceIndices = mesh.triangles.size();
}

// The mesh must not be null. The entry holds a reference to it, so its address stays a valid key
// while cached. The result may be used until Trim drops the entry.
const MeshCache::Entry& MeshCache::Get(const Ref<Mesh>& mesh, int64_t frame) {
    Entry& entry = entries[mesh.get()];
    if (entry.vertexArray == 0 || entry.sourceVertices != mesh->vertices.size() ||
        entry.sourceIndices != mesh->triangles.size()) {
        Upload(*mesh, entry);
        entry.mesh = mesh;
    }
    entry.lastUsed = frame;
    return entry;
}

void MeshCache::Trim(int64_t frame, int64_t keepFrames) {
    for (auto it = entries.begin(); it != entries.end();) {
        // At frame 200 with 120 frames to keep, an entry last used at 80 stays and one from 79
        // goes. Its GL objects are released first, because Entry has no destructor to do it.
        if (frame - it->second.lastUsed > keepFrames) {
            Release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
