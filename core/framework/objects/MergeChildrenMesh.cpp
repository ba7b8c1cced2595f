/*
 * TirggerMerge gathers the renderers that have a mesh, copies their vertices and triangles into
 * one new mesh in this object's space and gives that mesh to the object's own renderer. Only then
 * are the parts hidden or their objects destroyed, as `mergeType` says. With no mesh to merge it
 * returns before changing anything.
 */
#include "core/framework/objects/MergeChildrenMesh.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/render/MeshRenderer.h"

#include <vector>

namespace game {

void MergeChildrenMesh::TirggerMerge() {
    std::vector<engine::Ref<engine::MeshRenderer>> parts;
    for (const engine::Ref<engine::MeshRenderer>& part :
         GetComponentsInChildren<engine::MeshRenderer>(false)) {
        if (part->mesh()) {
            parts.push_back(part);
        }
    }
    if (parts.empty()) {
        return;
    }
    const engine::Ref<engine::MeshRenderer> reference = parts.back();
    // Material and tag are read before the object's own are overwritten, since its own renderer
    // may be among the parts.
    const engine::Ref<engine::Material> material = reference->sharedMaterial();
    const std::string referenceTag = reference->owner().tag();

    auto merged = engine::MakeRef<engine::Mesh>(owner().name());
    const engine::Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    for (const engine::Ref<engine::MeshRenderer>& part : parts) {
        // Part space to world, then world to this object's space, so the merged mesh keeps its
        // place when drawn with this object's transform.
        const engine::Matrix4x4 matrix = toLocal * part->transform()->localToWorldMatrix();
        const engine::Mesh& source = *part->mesh();
        const auto base = static_cast<int32_t>(merged->vertices.size());
        for (const engine::Vector3& vertex : source.vertices) {
            merged->vertices.push_back(matrix.MultiplyPoint3x4(vertex));
        }
        // A part's indices count from its own first vertex: after a first part with 24 vertices,
        // index 3 of the second part becomes 27.
        for (int32_t index : source.triangles) {
            merged->triangles.push_back(base + index);
        }
    }
    merged->RecalculateBounds();

    engine::Ref<engine::MeshRenderer> own = GetComponent<engine::MeshRenderer>();
    if (!own) {
        own = owner().AddComponent<engine::MeshRenderer>();
    }
    owner().SetTag(referenceTag);
    own->SetMesh(merged);
    own->SetSharedMaterial(material);
    own->reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
    own->shadowCastingMode = engine::ShadowCastingMode::Off;
    own->receiveShadows = false;

    if (mergeType == MergeChildType::HideMeshRender) {
        // This search takes in inactive objects too, so renderers that were not merged are
        // switched off as well.
        for (const engine::Ref<engine::MeshRenderer>& part :
             GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (part != own) {
                part->SetEnabled(false);
            }
        }
        return;
    }
    // Collected first, so that destroying a child cannot shift the indices still to be walked.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
        children.push_back(transform()->GetChild(i)->gameObject());
    }
    for (const engine::Ref<engine::GameObject>& child : children) {
        Destroy(child);
    }
}

} // namespace game
