#pragma once

#include <vector>

#include "actors/behaviours/BehaviourContext.h"
#include "core/framework/utils/WeightNum.h"
#include "platform/kit/behaviour/StateAction.h"

namespace game {

// On state enter, a body whose patrol kind is None gets a weighted pick of `actions`; empty
// lists leave it None. Combat bodies only.
class vShooterPatrolRoute : public kit::StateAction {
public:
    vShooterPatrolRoute(std::vector<vAIPatrolActionType> actions, std::vector<float> weights);
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;

private:
    std::vector<vAIPatrolActionType> actions;
    std::vector<float> weights;
};

// On state enter, a body whose combat kind is None gets a weighted pick of `actions` (empty
// lists leave it None); then it is in combat. Combat bodies only.
class vShooterCombatRoute : public kit::StateAction {
public:
    vShooterCombatRoute(std::vector<vAIBattleActionType> actions, std::vector<float> weights);
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;

private:
    std::vector<vAIBattleActionType> actions;
    std::vector<float> weights;
};

// A weighted pick over `choices` (a uniform draw in [0, sum of the whole weights], the first whose
// running sum reaches it); none for an empty list.
template <class T>
std::optional<T> WeightedPick(const std::vector<T>& choices, const std::vector<float>& weights) {
    if (choices.empty() || weights.empty()) {
        return std::nullopt;
    }
    WeightNum<T> picker;
    picker.InitData(choices, weights);
    return picker.GetData(true);
}

} // namespace game
