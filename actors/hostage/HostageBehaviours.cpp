/*
 * Puts two behaviours for the hostage's state machine into the registry by name: a check for a
 * follow target and an action that follows it. Neither keeps state; each call fetches the body
 * afresh through ContextFor, and without a context the check answers no and the action does
 * nothing.
 */
#include "actors/hostage/HostageBehaviours.h"

#include <memory>

#include "actors/behaviours/BehaviourContext.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"

namespace game {

namespace {

class HasFollowTarget final : public kit::StateDecision {
public:
    bool Decide(kit::FSMBehaviourController& fsm) override {
        std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Any);
        return c && c->body.HasFollowTarget();
    }
};

class vHostageFollowFriend final : public kit::StateAction {
public:
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override {
        // Only the Update call moves the body, so calls of another kind add no extra step.
        if (type != kit::ExecutionType::Update) {
            return;
        }
        if (std::optional<BehaviourContext> c = ContextFor(fsm, BodyKind::Any)) {
            c->body.FollowTarget();
        }
    }
};

} // namespace

void RegisterHostageBehaviours(kit::BehaviourRegistry& registry) {
    registry.RegisterDecision("Has Follow Target", {}, [](const kit::BehaviourParams&) {
        return std::make_unique<HasFollowTarget>();
    });
    registry.RegisterAction("vHostage Follow Friend", {}, [](const kit::BehaviourParams&) {
        return std::make_unique<vHostageFollowFriend>();
    });
}

} // namespace game
