/*
 * Keeps the attack, aim and block timing as absolute game times: setters store now plus a duration
 * and queries compare that with the clock, so nothing is ticked. Attacks reach the body as
 * animator parameters. Following is handed to a component that InitFollowTarget finds or adds;
 * until it has run, the other follow methods have no follower to act on.
 */
#include "platform/kit/combat/CombatAIControllerBase.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/kit/companion/FollowTargetComponent.h"

namespace kit {

namespace {
struct AttackHashes {
    int32_t strongAttack = engine::Animator::StringToHash("StrongAttack");
    int32_t weakAttack = engine::Animator::StringToHash("WeakAttack");
    int32_t attackId = engine::Animator::StringToHash("AttackID");
    int32_t isBlocking = engine::Animator::StringToHash("IsBlocking");
};
const AttackHashes& Hashes() {
    static const AttackHashes hashes;
    return hashes;
}
} // namespace

void CombatAIControllerBase::ResetData() {
    AIControllerBase::ResetData();
    inCombat = false;
    animatorParams.ResetTrigger(Hashes().strongAttack);
    animatorParams.ResetTrigger(Hashes().weakAttack);
    // A zero timer counts as already over, so InitAttackTime has to run after this for the first
    // wait to apply.
    attackTimer = 0.0f;
    // An end time of -1 lies before any game time, so isBlocking and isAiming turn false at once.
    blockUntil = -1.0f;
    aimUntil = -1.0f;
}

void CombatAIControllerBase::InitAttackTime() {
    // With the default 0.5 to 1.5 s, a call at time 10 puts the first attack between 10.5 and
    // 11.5.
    attackTimer = engine::Time::time() + engine::Random::Range(minAttackWaitingFirst, maxAttackWaitingFirst);
}

void CombatAIControllerBase::ResetAttackTime() {
    attackTimer = engine::Time::time() + engine::Random::Range(mintAttackTime, maxAttackTime);
}

void CombatAIControllerBase::AimTo(float seconds) {
    aimUntil = engine::Time::time() + seconds;
}

bool CombatAIControllerBase::isAiming() const {
    return engine::Time::time() < aimUntil;
}

bool CombatAIControllerBase::CanAttack() const {
    return !isDead() && CanSeeTarget() && TargetDistance() <= attackDistance &&
           engine::Time::time() >= attackTimer;
}

bool CombatAIControllerBase::Attack(bool strong, int32_t attackId, bool forced) {
    // A forced attack skips the death, sight, distance and wait checks alike, but still restarts
    // the wait below.
    if (!forced && !CanAttack()) {
        return false;
    }
    // The id is set before the trigger, so it is in place when the trigger is acted on.
    animatorParams.SetInteger(Hashes().attackId, attackId);
    animatorParams.SetTrigger(strong ? Hashes().strongAttack : Hashes().weakAttack);
    // Virtual: in a shooter this also redraws the pause before its next burst.
    ResetAttackTime();
    OnAttack(strong, attackId);
    return true;
}

void CombatAIControllerBase::Block(float seconds) {
    // A new block replaces the old end time, so a shorter one can cut a longer one short.
    blockUntil = engine::Time::time() + seconds;
    animatorParams.SetBool(Hashes().isBlocking, true);
}

bool CombatAIControllerBase::isBlocking() const {
    return engine::Time::time() < blockUntil;
}

void CombatAIControllerBase::InitFollowTarget(const std::string& friendTag) {
    follower = GetComponent<FollowTargetComponent>();
    if (!follower) {
        follower = gameObject()->AddComponent<FollowTargetComponent>();
        // These defaults go to a component added here; one already on the object keeps its own
        // settings, while the tag and controller are set either way.
        follower->findTargetDuration = 2.0f;
        follower->maxFriendDistance = 4.0f;
        follower->minFriendDistance = 1.5f;
    }
    follower->followTag = friendTag;
    follower->controlAI = engine::Ref<CombatAIControllerBase>::From(this);
}

void CombatAIControllerBase::FindFollowTarget() {
    if (follower) {
        follower->FindTarget();
    }
}

void CombatAIControllerBase::FollowTarget() {
    if (follower) {
        follower->MoveToFriend();
    }
}

bool CombatAIControllerBase::HasFollowTarget() const {
    return follower && follower->followTarget;
}

} // namespace kit
