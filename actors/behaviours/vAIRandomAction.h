#pragma once

#include <vector>

#include "actors/behaviours/BehaviourContext.h"
#include "platform/kit/behaviour/StateAction.h"

namespace game {

// Random crouching and jumping beside a combat action: a record picked by weight lasts its
// `duration` ("RandomAction"); a crouch record crouches the body (and stands it up when it
// ends, if it made it crouch); a jump record jumps a moving body at most once per interval
// ("TriggerActionJump"). Empty lists give no record. Mask 7; combat bodies only.
class vAIRandomAction : public kit::StateAction {
public:
    std::vector<AIRandomActionData> actions;
    std::vector<float> weights;
    float jumpMaxDistance = 3.0f; // metres

    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;

    virtual void EnterState(BehaviourContext& c) { TriggerReset(c); }
    virtual void UpdateState(BehaviourContext& c);
    virtual void ExitState(BehaviourContext& c);
    virtual void TriggerReset(BehaviourContext& c);
    virtual void TriggerCrouch(BehaviourContext& c);
    virtual void TriggerJump(BehaviourContext& c);
};

} // namespace game
