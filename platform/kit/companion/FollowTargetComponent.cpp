/*
 * Picks a living, tagged character for a body to follow and sends the body after it. Update runs
 * the timed search but moves nothing; steps come from calls to MoveToFriend. Both searches hand
 * their choice to Follow, and Forget undoes it, so followTarget and its death listener are set and
 * cleared as a pair.
 */
#include "platform/kit/companion/FollowTargetComponent.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/kit/controller/AIControllerBase.h"
#include "platform/kit/perception/Targets.h"

namespace kit {

bool FollowTargetComponent::IsFriend(const HealthControllerBase& other) const {
    if (other.isDead() || !other.CompareTag(followTag)) {
        return false;
    }
    if (controlAI && &other == static_cast<const HealthControllerBase*>(controlAI.get())) {
        return false;
    }
    // Ruling out followers keeps two companions from choosing each other.
    return !other.GetComponent<FollowTargetComponent>(); // a follower is not followed
}

bool FollowTargetComponent::FindTarget() {
    findTargetDt = 0.0f;
    for (const auto& candidate : Targets::All()) {
        if (candidate && IsFriend(*candidate)) {
            Follow(candidate);
            return true;
        }
    }
    return false;
}

bool FollowTargetComponent::FindNearestTarget() {
    const engine::Vector3 here = transform()->position();
    float best = forceFollow ? engine::Mathf::Infinity : maxFriendDistance;
    engine::Ref<HealthControllerBase> nearest;
    for (const auto& candidate : Targets::All()) {
        if (!candidate || !IsFriend(*candidate)) {
            continue;
        }
        const float d = engine::Vector3::Distance(candidate->transform()->position(), here);
        // With `<=` a friend at exactly maxFriendDistance still counts, and of two equally near
        // the later in the list wins.
        if (d <= best) {
            best = d;
            nearest = candidate;
        }
    }
    if (nearest) {
        Follow(nearest);
    }
    return static_cast<bool>(nearest);
}

void FollowTargetComponent::Follow(const engine::Ref<HealthControllerBase>& target) {
    // The old listener must go before its id is overwritten, or it could no longer be removed.
    // Forget empties followTarget, so `target` must not refer to that field itself.
    Forget();
    followTarget = target;
    deathListener = target->onDead.AddListener(this, &FollowTargetComponent::OnTargetDead);
}

void FollowTargetComponent::OnTargetDead(const engine::Ref<engine::GameObject>& dead) {
    (void)dead;
    Forget();
}

void FollowTargetComponent::Forget() {
    if (followTarget.get() != nullptr && deathListener != 0) {
        followTarget.get()->onDead.RemoveListener(deathListener);
    }
    deathListener = 0;
    followTarget.reset();
}

void FollowTargetComponent::OnDisable() {
    Forget();
}

void FollowTargetComponent::OnDestroy() {
    Forget();
    controlAI = nullptr;
    onMoveToFriendStart = nullptr;
}

void FollowTargetComponent::ResetData() {
    Forget();
    findTargetDt = 0.0f;
    // The callback has to be assigned again for the next life.
    onMoveToFriendStart = nullptr;
    isMoveToFriendStart = false;
}

void FollowTargetComponent::MoveToFriend() {
    if (!followTarget || !controlAI) {
        return;
    }
    const engine::Vector3 goal = followTarget->transform()->position();
    const float distance = engine::Vector3::Distance(goal, controlAI->transform()->position());
    if (distance <= minFriendDistance) {
        controlAI->Stop();
        return;
    }
    // With the default 1.5 m, a friend 4 m away is run to and one at exactly 3 m is walked to.
    controlAI->SetSpeed(distance > 2.0f * minFriendDistance ? AISpeed::Running : AISpeed::Walking);
    controlAI->MoveTo(goal);
    if (!isMoveToFriendStart) {
        // Set even without a callback, so one assigned later in the same life is not called.
        isMoveToFriendStart = true;
        if (onMoveToFriendStart) {
            onMoveToFriendStart();
        }
    }
}

void FollowTargetComponent::Update() {
    if (controlAI && controlAI->isDead()) {
        Forget();
        return;
    }
    if (followTarget) {
        return;
    }
    findTargetDt += engine::Time::deltaTime();
    if (findTargetDt >= findTargetDuration) {
        // Any overshoot is dropped, and a failed search waits a full period before the next.
        findTargetDt = 0.0f;
        FindNearestTarget();
    }
}

} // namespace kit
