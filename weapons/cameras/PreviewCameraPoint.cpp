/*
 * Copies a shot's placement and settings onto the point that represents it.
 */
#include "weapons/cameras/PreviewCameraPoint.h"

namespace game {

void PreviewCameraPoint::Init(const LevelCameraData& data) {
    transform()->SetPosition(data.animStart);
    if (data.forward != engine::Vector3::zero()) {
        transform()->SetForward(data.forward);
    }
    animType = data.animType;
    priority = data.priority;
    switchDelay = data.switchNextDelay;
    animSpeed = data.animSpeed;
    animDelay = data.animDelay;
    // Placed last: as a child, the end point would be carried along by the moves above.
    if (targetPoint) {
        targetPoint->SetPosition(data.animEnd);
    }
}

void PreviewCameraPoint::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
