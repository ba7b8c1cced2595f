#pragma once

#include "platform/engine/render/Mesh.h"
#include "platform/frontend/DrawContext.h"
#include "platform/frontend/GL.h"

#include <unordered_map>
#include <vector>

namespace engine {

// GPU copies of meshes, one flat-shaded vertex buffer each (every triangle its own three corners
// with the face's normal; texture places projected along the face's main axis). A small mesh
// (at most BatchCorners corners) also keeps its corners here, so that the drawer can gather many
// small meshes into one draw. A mesh is uploaded again when its vertex or triangle count changed;
// an entry not drawn for a while is dropped, so a destroyed mesh leaves nothing behind.
class MeshCache {
public:
    struct Entry {
        GLuint vertexArray = 0;
        GLuint buffer = 0;
        GLsizei vertexCount = 0;
        size_t sourceVertices = 0;
        size_t sourceIndices = 0;
        int64_t lastUsed = 0;
        Ref<Mesh> mesh;              // kept while cached
        std::vector<Vertex> corners; // a small mesh's corners in its own space, else empty
    };
    static constexpr size_t BatchCorners = 600;

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The buffer of `mesh` for frame `frame`.
    const Entry& Get(const Ref<Mesh>& mesh, int64_t frame);
    // Drops the entries not used since `frame` - `keepFrames`.
    void Trim(int64_t frame, int64_t keepFrames = 120);

private:
    static void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);
    std::unordered_map<const Mesh*, Entry> entries;
};

} // namespace engine
