/*
 * Copy pairs the two hierarchies' mesh renderers by index alone, not by name, so both must list
 * matching parts in the same order.
 */
#include "core/framework/objects/CopyTransform.h"

#include "platform/engine/render/MeshRenderer.h"

#include <algorithm>

namespace game {

void CopyTransform::Copy() {
    if (!originRoot || !resultRoot) {
        return;
    }
    const auto origins = originRoot->GetComponentsInChildren<engine::MeshRenderer>(true);
    const auto results = resultRoot->GetComponentsInChildren<engine::MeshRenderer>(true);
    const size_t count = std::min(origins.size(), results.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Transform& from = *origins[i]->transform();
        engine::Transform& to = *results[i]->transform();
        // Parents come before their children in hierarchy order, so a nested part gets its world
        // pose after its parent has moved.
        to.SetPosition(from.position());
        to.SetLocalScale(from.localScale());
        to.SetRotation(from.rotation());
    }
}

} // namespace game
