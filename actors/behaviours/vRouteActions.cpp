/*
 * Gives a combat body its patrol or battle kind by a weighted draw when a state is entered. A kind
 * already set is kept, so entering the state again draws nothing new, and the other execution
 * types return at once.
 */
#include "actors/behaviours/vRouteActions.h"

namespace game {

vShooterPatrolRoute::vShooterPatrolRoute(std::vector<vAIPatrolActionType> actions, std::vector<float> weights)
    : actions(std::move(actions)), weights(std::move(weights)) {}

void vShooterPatrolRoute::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    if (type != kit::ExecutionType::Enter) {
        return;
    }
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Combat);
    if (!c || c->body.patrolAction() != vAIPatrolActionType::None) {
        return;
    }
    // With weights 1, 2, 1 a draw of 2.5 passes the running sum 1 and is met by 3, so the second
    // action is picked.
    if (std::optional<vAIPatrolActionType> pick = WeightedPick(actions, weights)) {
        c->body.SetPatrolAction(*pick);
    }
}

vShooterCombatRoute::vShooterCombatRoute(std::vector<vAIBattleActionType> actions, std::vector<float> weights)
    : actions(std::move(actions)), weights(std::move(weights)) {}

void vShooterCombatRoute::DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) {
    if (type != kit::ExecutionType::Enter) {
        return;
    }
    std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Combat);
    if (!c) {
        return;
    }
    if (c->body.battleAction() == vAIBattleActionType::None) {
        if (std::optional<vAIBattleActionType> pick = WeightedPick(actions, weights)) {
            c->body.SetBattleAction(*pick);
        }
    }
    // Set on every enter, also when an earlier kind was kept or no pick was found.
    c->body.SetInCombatState(true);
}

} // namespace game
