/*
 * Keeps the practice targets in a loop: StandUp hooks a target's death event and raises it, and
 * the event starts a delayed StandUp for the following round. A target shot down in round 1
 * returns in round 2.
 */
#include "actors/guide/GuidePractice.h"

#include "actors/guide/GuideTargetBase.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"

namespace game {

void GuidePractice::Start() {
    for (const engine::Ref<GuideTargetBase>& target : GetComponentsInChildren<GuideTargetBase>()) {
        StandUp(target, 1);
    }
}

void GuidePractice::StandUp(const engine::Ref<GuideTargetBase>& target, int32_t round) {
    const engine::Ref<GuidePractice> self = engine::Ref<GuidePractice>::From(this);
    target->onDeadEvt = [self, target](const kit::DamageInfo&, const engine::Ref<engine::GameObject>&,
                                       int32_t deadRound) {
        if (self && self->isActiveAndEnabled()) {
            ++self->shot;
            self->StartCoroutine(self->StandUpLater(target, deadRound + 1));
        }
    };
    target->ResetTarget(round);
    target->ActiveTarget();
}

// The target is taken by value because a reference could dangle across the wait, and it is tested
// again afterwards since it may be gone by then.
engine::Routine GuidePractice::StandUpLater(engine::Ref<GuideTargetBase> target, int32_t round) {
    co_await engine::WaitForSeconds(standUpDelay);
    if (target) {
        StandUp(target, round);
    }
}

} // namespace game
