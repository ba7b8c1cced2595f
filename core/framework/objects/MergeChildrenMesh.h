#pragma once

#include "platform/engine/core/Behaviour.h"

#include <cstdint>

namespace game {

// What becomes of the merged parts.
enum class MergeChildType : int32_t {
    Destroy = 0,        // the direct children are destroyed
    HideMeshRender = 1, // the children stay, their renderers are switched off
};

// Merges the meshes of an object and its active descendants into one mesh on the object, in
// the object's own space, drawn with the material of the last part. The level runtime calls
// `TirggerMerge` on the obstacle groups it builds.
class MergeChildrenMesh : public engine::Behaviour {
public:
    bool autoMerge = true; // authored; merging happens only through TirggerMerge
    MergeChildType mergeType = MergeChildType::Destroy;

    void TirggerMerge();
};

} // namespace game
