/*
 * Chooses the character a body watches and decides how long to keep it. Tick limits how often
 * Search runs; Search first tries to hold the current target, then sorts the other candidates by
 * distance and casts until one is visible. IsCandidate does the cheap filtering, CanSee the
 * distance, angle and obstacle tests. The scratch list is static and unlocked, so searches must
 * not overlap.
 */
#include "platform/kit/perception/TargetSearch.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "platform/kit/perception/Targets.h"

#include <algorithm>
#include <vector>

namespace kit {

using engine::Vector3;

namespace {

// Holding an index, not a reference, means the target list must not change between filling and
// casting.
struct Candidate {
    float sqrDistance;
    std::size_t index; // in Targets::All()
};

// Shared by every search (main thread only); keeps its capacity, so a warm search allocates
// nothing.
std::vector<Candidate>& Candidates() {
    static std::vector<Candidate> candidates;
    return candidates;
}

} // namespace

// Values outside 0 to 3, negatives included, get the shortest interval.
float TargetSearch::GetUpdateTimeFromQuality(int32_t quality) {
    switch (quality) {
    case 0:
        return 2.0f;
    case 1:
        return 1.0f;
    case 2:
        return 0.75f;
    case 3:
        return 0.25f;
    default:
        return 0.1f;
    }
}

bool TargetSearch::IsCandidate(const HealthControllerBase& target, const HealthControllerBase& self) const {
    if (&target == &self || target.isDead() || !target.isActiveAndEnabled()) {
        return false;
    }
    const engine::GameObject& object = target.owner();
    return engine::LayerMask::Contains(detectionLayers, object.layer()) &&
           tagsToDetect.Contains(object.tag());
}

bool TargetSearch::CanSee(const HealthControllerBase& target, const Vector3& eye,
                          const Vector3& forward) const {
    const Vector3 centre = target.TargetCenter();
    Vector3 toTarget = centre - eye;
    if (toTarget.sqrMagnitude() > detectDistance * detectDistance) {
        return false;
    }
    // Angles are measured on the ground plane, so height alone never puts a target out of view. A
    // field of 90 allows 45 to each side: 40 degrees off passes, 50 fails.
    if (fieldOfView < 360.0f) {
        Vector3 flat(toTarget.x, 0.0f, toTarget.z);
        Vector3 ahead(forward.x, 0.0f, forward.z);
        // A target almost straight above or below has no usable heading and skips the angle test.
        if (flat.sqrMagnitude() > 1e-6f && Vector3::Angle(ahead, flat) > fieldOfView * 0.5f) {
            return false;
        }
    }
    return !engine::Physics::Linecast(eye, centre, obstacleLayers, engine::QueryTriggerInteraction::Ignore);
}

bool TargetSearch::Search(const HealthControllerBase& self, const Vector3& forward, float now) {
    const Vector3 eye = self.transform()->position() + Vector3::up() * eyeHeight;
    const engine::Ref<HealthControllerBase> before = currentTarget;
    // A target that died, was disabled or no longer matches layer or tag is dropped at once,
    // without the grace time below.
    if (currentTarget && IsCandidate(*currentTarget, self)) {
        targetInSight = CanSee(*currentTarget, eye, forward);
        if (targetInSight) {
            lastSeenTime = now;
            lastTargetPosition = currentTarget->TargetCenter();
            // A visible target is held even when another candidate is nearer.
            return false;
        }
        const float distance = Vector3::Distance(currentTarget->TargetCenter(), eye);
        // Both limits must hold. With the defaults, a target last seen at 0 s is kept at 0.75 s if
        // within 40 + 5 = 45 metres, and dropped at 1.5 s. Meanwhile lastTargetPosition stays
        // where it was last seen.
        if (now - lastSeenTime < loseTargetTime && distance <= detectDistance + loseTargetDistance) {
            return false;
        }
    }
    currentTarget.reset();
    targetInSight = false;
    // The nearest visible candidate: casts go nearest first and stop at the first one seen (of
    // candidates equally far, the last listed is taken).
    std::vector<Candidate>& candidates = Candidates();
    candidates.clear();
    const float reach = detectDistance * detectDistance;
    const std::vector<engine::Ref<HealthControllerBase>>& all = Targets::All();
    // Grows only when the target list itself has grown (a frame that already allocates).
    candidates.reserve(all.capacity());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i] || !IsCandidate(*all[i], self)) {
            continue;
        }
        const float d = (all[i]->TargetCenter() - eye).sqrMagnitude();
        if (d <= reach) {
            candidates.push_back({d, i});
        }
    }
    // The index settles ties, because std::sort does not keep equal elements in order.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.sqrDistance < b.sqrDistance || (a.sqrDistance == b.sqrDistance && a.index > b.index);
    });
    for (const Candidate& candidate : candidates) {
        if (CanSee(*all[candidate.index], eye, forward)) {
            currentTarget = all[candidate.index];
            break;
        }
    }
    candidates.clear();
    if (currentTarget) {
        targetInSight = true;
        lastSeenTime = now;
        lastTargetPosition = currentTarget->TargetCenter();
    }
    // Compared with the target at entry, so losing it and finding none also gives true, while
    // dropping and retaking the same one gives false.
    return currentTarget != before;
}

bool TargetSearch::Tick(const HealthControllerBase& self, const Vector3& forward, float now) {
    if (now < nextSearchTime) {
        return false;
    }
    // Counted from now, not from the missed due time, so a long frame is not followed by a burst
    // of catch-up searches.
    nextSearchTime = now + GetUpdateTimeFromQuality(findTargetUpdateQuality);
    return Search(self, forward, now);
}

// Takes the target as seen without any cast; the next Search tests it. An empty target leaves
// lastTargetPosition as it was.
void TargetSearch::SetTarget(const engine::Ref<HealthControllerBase>& target, float now) {
    currentTarget = target;
    lastSeenTime = now;
    targetInSight = static_cast<bool>(target);
    if (target) {
        lastTargetPosition = target->TargetCenter();
    }
}

void TargetSearch::Clear() {
    currentTarget.reset();
    targetInSight = false;
    lastSeenTime = -1.0f;
    // Zero makes the next Tick search without waiting for the old interval.
    nextSearchTime = 0.0f;
    lastTargetPosition = Vector3::zero();
}

} // namespace kit
