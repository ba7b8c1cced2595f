/*
 * On each update, tests sight and then range before asking the random clock, so the clock is
 * consulted only when a throw is possible.
 */
#include "actors/behaviours/vAIThrowGrenade.h"

namespace game {

namespace {
const std::string ThrowTimer = "ThrowGrenade";
} // namespace

void vAIThrowGrenade::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    if (type != kit::ExecutionType::Update) {
        return;
    }
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Shooter);
    if (!c || !c->kit.CanSeeTarget()) {
        return;
    }
    const float distance = c->kit.TargetDistance();
    // Both limits are inclusive: with 6 and 20, exactly 6 m still allows a throw.
    if (distance < minDistance || distance > maxDistance) {
        return;
    }
    if (c->timers().RandomIntervalElapsed(ThrowTimer, intervalMin, intervalMax, c->Now())) {
        c->body.ThrowGrenade(throwable);
    }
}

} // namespace game
