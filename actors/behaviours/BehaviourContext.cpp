/*
 * Finds the game's side of the body a behaviour runner drives and, on request, checks its kind; a
 * null or empty answer is normal and callers must test for it.
 */
#include "actors/behaviours/BehaviourContext.h"

namespace game {

AIBehaviourBody* GameBody(kit::FSMBehaviourController& fsm) {
    // A cross-cast from the kit's interface, resolved at run time; it gives null when the body
    // does not also implement AIBehaviourBody.
    return dynamic_cast<AIBehaviourBody*>(&fsm.aiController());
}

std::optional<BehaviourContext> ContextFor(kit::FSMBehaviourController& fsm, BodyKind kind) {
    AIBehaviourBody* body = GameBody(fsm);
    if (body == nullptr) {
        return std::nullopt;
    }
    const bool fits = kind == BodyKind::Any || (kind == BodyKind::Shooter && body->IsShooterBody()) ||
                      (kind == BodyKind::Combat && body->IsCombatBody()) ||
                      (kind == BodyKind::Melee && body->IsMeleeBody());
    if (!fits) {
        return std::nullopt;
    }
    return BehaviourContext{fsm, fsm.aiController(), *body};
}

} // namespace game
