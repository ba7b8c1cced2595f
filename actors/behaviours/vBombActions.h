#pragma once

#include <functional>

#include "actors/behaviours/BehaviourContext.h"
#include "platform/kit/behaviour/StateAction.h"

namespace game {

// A soldier's walk to a goal its hooks know (the dropped bomb, the plant position, a dropped
// gun): on state enter a continuous re-plan for 2 s, on update the speed and the hook's move.
class vSoldierWalkAction : public kit::StateAction {
public:
    using Hook = void (AIBehaviourBody::*)();
    vSoldierWalkAction(Hook walk, kit::AISpeed speed) : walk(walk), speed(speed) {}
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;

private:
    Hook walk;
    kit::AISpeed speed;
};

// A soldier stops and starts planting or defusing (the hook ignores a body already busy).
class vSoldierBombAction : public kit::StateAction {
public:
    using Hook = void (AIBehaviourBody::*)();
    explicit vSoldierBombAction(Hook start) : start(start) {}
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;

private:
    Hook start;
};

// A zombie switches its skill on (each run sets it again).
class vZombieSkill : public kit::StateAction {
public:
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;
};

} // namespace game
