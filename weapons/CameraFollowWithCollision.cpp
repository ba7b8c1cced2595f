/*
 * Moves the camera around its target once per late update. Each step derives the wanted point from
 * yaw, pitch and distance, pulls it in front of a wall if one is in the way, glides there and
 * looks at the target. The drag axes are applied last, so they shape the next step.
 */
#include "weapons/CameraFollowWithCollision.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Physics.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void CameraFollowWithCollision::Awake() {
    cacheTrans = transform();
    if (target) {
        SetTarget(target);
    }
}

void CameraFollowWithCollision::SetTarget(engine::Ref<engine::Transform> followTarget) {
    target = std::move(followTarget);
    active = static_cast<bool>(target);
    if (active) {
        // A target facing 10 degrees starts the orbit at -35, which the first step wraps to 325.
        cameraRoationDelta = target->eulerAngles().y - 45.0f;
        DistanceFromPlayerDelta = maxDistanceFromPlayer;
    }
}

void CameraFollowWithCollision::LateUpdate() {
    Orbit(engine::Time::deltaTime());
}

void CameraFollowWithCollision::Orbit(float deltaTime) {
    if (!active || !target || !cacheTrans) {
        return;
    }
    Vector3 centre = target->position();
    // The turned vector is (1, 1, 1), whose length is about 1.73, so a distance of 2 puts the
    // camera about 3.46 from the raised centre.
    Vector3 direction = Quaternion::Euler(cameraHeight, cameraRoationDelta, cameraPan) * Vector3::one();
    virtualCamMask = centre + Vector3::up() * CameraHeightByPlayer - direction * DistanceFromPlayerDelta;
    camPosition = OccludeRay(centre, virtualCamMask);
    // The share moved grows with the frame time and is capped at 1, reached at 0.25 s, so a long
    // frame cannot overshoot.
    cacheTrans->SetPosition(
        Vector3::Lerp(cacheTrans->position(), camPosition, std::min(1.0f, deltaTime * 4.0f)));
    cacheTrans->LookAt(target->position() + cameraOffset);

    if (cameraRoationDelta > 360.0f) {
        cameraRoationDelta = 0.0f;
    } else if (cameraRoationDelta < 0.0f) {
        cameraRoationDelta += 360.0f;
    }
    if (LockCameraOrbiting) {
        // Only the camera's yaw is used, so its downward pitch does not tilt the target.
        Quaternion facing = Quaternion::Euler(0.0f, cacheTrans->eulerAngles().y, 0.0f);
        target->SetRotation(Quaternion::Slerp(target->rotation(), facing, resumeCameraRotationSmoothing));
    }
    DistanceFromPlayerDelta -= VerticalAxis * mouseScrollSensibility;
    cameraRoationDelta += HorizontalAxis * mouseRotationSensibility * camRotateSpeed * deltaTime;
    // Clamped after the input: 1.2 less a scroll of 0.5 gives 0.7, which becomes 1 with the
    // default limits.
    DistanceFromPlayerDelta =
        engine::Mathf::Clamp(DistanceFromPlayerDelta, minDistanceFromPlayer, maxDistanceFromPlayer);
}

// A wall hit at (3, 1, 5) with normal (1, 0, 0) and a wanted height of 6 gives (3.5, 6, 5). The
// line starts at the target's own position, not at the raised orbit centre.
Vector3 CameraFollowWithCollision::OccludeRay(const Vector3& centre, const Vector3& wanted) {
    if (!engine::Physics::Linecast(centre, wanted, wallHit, CamOcclusion)) {
        return wanted;
    }
    // In front of the wall, out along its normal on the ground plane, at the wanted height.
    wallPos = Vector3(wallHit.point.x + wallHit.normal.x * 0.5f, wanted.y,
                      wallHit.point.z + wallHit.normal.z * 0.5f);
    return wallPos;
}

} // namespace game
