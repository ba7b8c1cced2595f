/*
 * Opens a door part by moving it from its present pose to a target over a number of frames. Init
 * stores the share to open, PlayAnimation fixes both targets and starts the Open routine, and the
 * door type then decides which target is used.
 */
#include "actors/obstacles/ObstacleDoor.h"

#include <cmath>

#include "core/framework/audio/AudioManager.h"
#include "data/level/LevelObstacleData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/routine/Waits.h"

namespace game {

using engine::Mathf;

namespace {
// Lerp(0, full with the sign of `share`, |share| clamped to 1).
float SignedShare(float full, float share) {
    // The sign goes to the end value and the size to the factor: full 2 and share -0.5 give -1,
    // and share 1.5 gives 2.
    return Mathf::Lerp(0.0f, std::copysign(full, share), std::fabs(share));
}
constexpr int32_t SoundChannels = 254; // every sound channel but the music
} // namespace

void ObstacleDoor::Init(const LevelObstacleData& record) {
    targetData = record.progress;
}

engine::Vector3 ObstacleDoor::TargetPosition(const engine::Vector3& origin) const {
    // Direction multiplies the signed share, so a direction of -1 with a negative share opens the
    // positive way.
    const float offset = SignedShare(moveDistance, targetData) * static_cast<float>(direction);
    return origin + axis * offset;
}

engine::Quaternion ObstacleDoor::TargetRotation() const {
    const float angle = SignedShare(180.0f, targetData) * static_cast<float>(direction);
    return engine::Quaternion::AngleAxis(angle, axis);
}

void ObstacleDoor::PlayAnimation() {
    const engine::Vector3 originPosition = transform()->localPosition();
    const engine::Quaternion originRotate = transform()->localRotation();
    // The slide target is relative to the present position, so playing again moves the door on by
    // another offset; the rotation target is absolute, so a second turn ends at the same angle.
    targetPosition = TargetPosition(originPosition);
    targetRotate = TargetRotation();
    // Stops a move still under way, since two routines would both write the same transform each
    // frame.
    StopCoroutine(animCor);
    animCor = StartCoroutine(Open(originPosition, originRotate));
}

engine::Routine ObstacleDoor::Open(engine::Vector3 originPosition, engine::Quaternion originRotate) {
    if (switchClip) {
        AudioManager::Instance()->PlayClip(switchClip, SoundChannels, false, 1.0f);
    }
    float t = 0.0f;
    while (t < 1.0f) {
        // Added before the pose is written, so the last step overshoots 1 and the clamp lands it
        // exactly on the target. The loop relies on a positive speed to end.
        t += speed;
        if (type == DoorAnimType::Movement) {
            transform()->SetLocalPosition(originPosition +
                                          (targetPosition - originPosition) * Mathf::Clamp01(t));
        } else {
            transform()->SetLocalRotation(
                engine::Quaternion::Lerp(originRotate, targetRotate, Mathf::Clamp01(t)));
        }
        co_await engine::NextFrame();
    }
}

} // namespace game
