/*
 * Each LateUpdate aims the head at a stored world point: the direction is limited to a cone around
 * the body's forward axis, then the head turns there at a limited speed. SetLookTarget only stores
 * the point, which stays in force until cleared.
 */
#include "platform/kit/headtrack/HeadTrack.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"

namespace kit {

void HeadTrack::Awake() {
    animator = GetComponentInChildren<engine::Animator>(true);
}

void HeadTrack::SetLookTarget(const engine::Vector3& point) {
    lookPoint = point;
    looking = true;
}

bool HeadTrack::isTrackingAllowed() const {
    if (!animator || !animator->runtimeAnimatorController()) {
        return true;
    }
    const int32_t tag = animator->GetCurrentAnimatorStateInfo(0).tagHash;
    for (const std::string& blocked : animatorTags.values()) {
        if (engine::Animator::StringToHash(blocked) == tag) {
            return false;
        }
    }
    return true;
}

void HeadTrack::LateUpdate() {
    if (!looking || !head || !isTrackingAllowed()) {
        return;
    }
    const engine::Vector3 body = transform()->forward();
    engine::Vector3 toPoint = lookPoint - head->position();
    // A point on the head itself gives no direction to normalize.
    if (toPoint.sqrMagnitude() < 1e-6f) {
        return;
    }
    toPoint = toPoint.normalized();
    const float angle = engine::Vector3::Angle(body, toPoint);
    if (angle > maxAngle) {
        // At 120 degrees with a limit of 80 the fraction is 0.667, which lands on the cone's edge.
        toPoint = engine::Vector3::Slerp(body, toPoint, maxAngle / angle);
    }
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(toPoint);
    head->SetRotation(
        engine::Quaternion::RotateTowards(head->rotation(), wanted, turnSpeed * engine::Time::deltaTime()));
}

} // namespace kit
