/*
 * Keeps the arrows in path order, so slot i of fxs belongs to the segment from corner i to corner
 * i + 1. InitPath fills the slots, UpdatePath lays or stops each one, and ReleasePath empties the
 * list.
 */
#include "actors/guide/PathIndication.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"

namespace game {

void PathIndication::InitPath() {
    fxs.clear();
    for (int32_t i = 0; i < arrowMax && arrowPrefab; ++i) {
        engine::Ref<engine::GameObject> arrow = PoolManager::SpawnObject(arrowPrefab);
        // A failed spawn still takes a slot, as null, which keeps the later arrows on their own
        // segments.
        fxs.push_back(arrow ? arrow->GetComponent<engine::ParticleSystem>() : nullptr);
    }
}

void PathIndication::UpdatePath(const std::vector<engine::Vector3>& corners) {
    for (int32_t i = 0; i < arrowMax && i < static_cast<int32_t>(fxs.size()); ++i) {
        engine::ParticleSystem* arrow = fxs[static_cast<std::size_t>(i)].get();
        if (arrow == nullptr) {
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(i);
        // Three corners make two segments, so arrows 0 and 1 are laid and the rest stop; an empty
        // path stops them all.
        if (at + 1 < corners.size()) {
            SetAlong(*arrow, corners[at], corners[at + 1]);
        } else {
            arrow->Stop();
        }
    }
}

void PathIndication::SetAlong(engine::ParticleSystem& arrow, const engine::Vector3& from,
                              const engine::Vector3& to) {
    arrow.transform()->SetPosition(from);
    arrow.transform()->LookAt(to);
    arrow.Stop();
    const float length = (to - from).magnitude();
    // A segment of 6 metres at speed 3 gives a lifetime of 2 seconds. The speed test also keeps
    // the division from meeting zero, and a segment that fails either test stays stopped.
    if (length >= MinSegmentLength && arrow.main.startSpeed > 0.0f) {
        // the particles travel exactly to the segment's end
        arrow.main.startLifetime = length / arrow.main.startSpeed;
        arrow.Play();
    }
}

void PathIndication::ReleasePath() {
    for (const engine::Ref<engine::ParticleSystem>& arrow : fxs) {
        if (arrow) {
            PoolManager::ReleaseObject(arrow->gameObject());
        }
    }
    fxs.clear();
}

} // namespace game
