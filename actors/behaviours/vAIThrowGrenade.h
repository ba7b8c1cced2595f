#pragma once

#include <string>

#include "actors/behaviours/BehaviourContext.h"
#include "platform/kit/behaviour/StateAction.h"

namespace game {

// A soldier's grenade in combat ("vAI Throw Grenade"): while it sees its target between
// `minDistance` and `maxDistance`, it throws `throwable` once every `intervalMin` to
// `intervalMax` seconds ("ThrowGrenade", counted from the first moment the target is in reach).
// Update only; soldiers only (a body without a thrower throws nothing).
class vAIThrowGrenade : public kit::StateAction {
public:
    std::string throwable = "Grenade";
    float intervalMin = 8.0f;  // seconds
    float intervalMax = 15.0f; // seconds
    float minDistance = 6.0f;  // metres: nearer, the blast would reach the thrower
    float maxDistance = 20.0f; // metres

    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;
};

} // namespace game
