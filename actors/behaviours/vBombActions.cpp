/*
 * Turns state events into calls on the body, with the soldier actions taking their hook as a
 * member-function pointer so that one class serves several goals. Without a context nothing is
 * done.
 */
#include "actors/behaviours/vBombActions.h"

namespace game {

void vSoldierWalkAction::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Shooter);
    if (!c) {
        return;
    }
    if (type == kit::ExecutionType::Enter) {
        c->kit.ForcePathUpdate(2.0f);
        return;
    }
    if (type != kit::ExecutionType::Update) {
        return;
    }
    c->kit.SetSpeed(speed);
    (c->body.*walk)();
}

void vSoldierBombAction::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    (void)type;
    // The event type is not looked at, so the hook runs on whichever event arrives, exit included.
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Shooter);
    if (!c) {
        return;
    }
    c->kit.Stop();
    (c->body.*start)();
}

void vZombieSkill::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    (void)type;
    if (std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Melee)) {
        c->body.ZombieSkill();
    }
}

} // namespace game
