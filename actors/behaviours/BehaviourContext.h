#pragma once

#include <optional>
#include <string>

#include "actors/behaviours/AIBehaviourBody.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/controller/AIBodyInterface.h"

namespace game {

// What one run of a game action works on: the runner (timers), the body's kit operations and
// its game operations. Made only for a body of the kind the action serves.
struct BehaviourContext {
    kit::FSMBehaviourController& fsm;
    kit::AIBodyInterface& kit;
    AIBehaviourBody& body;

    float Now() const { return kit.GameTime(); }
    kit::TimerStore& timers() const { return fsm.timers(); }
    engine::Vector3 Position() const { return kit.BodyPosition(); }
};

enum class BodyKind : int32_t { Shooter = 0, Combat = 1, Melee = 2, Any = 3 };

// The context of the runner's body when it is of `kind`; none otherwise.
std::optional<BehaviourContext> ContextFor(kit::FSMBehaviourController& fsm, BodyKind kind);

} // namespace game
