#pragma once

#include <optional>
#include <vector>

#include "actors/behaviours/BehaviourContext.h"
#include "core/framework/utils/WeightNum.h"
#include "platform/engine/math/Random.h"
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

// The index a weighted draw over `weights` picks (a uniform draw in [0, sum of the weights cut to
// whole numbers], the first index whose running sum reaches it, the first when none does); none
// for an empty list. Copies nothing, so a pick in battle allocates nothing.
inline std::optional<size_t> WeightedIndex(const std::vector<float>& weights) {
    if (weights.empty()) {
        return std::nullopt;
    }
    const float draw = engine::Random::Range(0.0f, static_cast<float>(WeightNum<float>::TotalOf(weights)));
    return static_cast<size_t>(WeightNum<float>::IndexForDraw(weights, draw));
}

// A weighted pick over `choices` by WeightedIndex; none for an empty list (or a draw past its end).
template <class T>
std::optional<T> WeightedPick(const std::vector<T>& choices, const std::vector<float>& weights) {
    if (choices.empty()) {
        return std::nullopt;
    }
    const std::optional<size_t> index = WeightedIndex(weights);
    if (!index || *index >= choices.size()) {
        return std::nullopt;
    }
    return choices[*index];
}

} // namespace game
