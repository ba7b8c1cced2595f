#include "actors/triggers/TriggerAIAction.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/kit/motor/AIMotorBase.h"

namespace game {

void TriggerAIAction::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<engine::GameObject> object = other.gameObject();
    if (!filter.Accepts(*object) || enterAIs.contains(object)) {
        return;
    }
    if (engine::Ref<kit::AIMotorBase> motor = object->GetComponent<kit::AIMotorBase>()) {
        enterAIs.emplace(object, motor);
    }
}

void TriggerAIAction::OnTriggerStay(engine::Collider& other) {
    (void)other;
    if (enterAIs.empty()) {
        return;
    }
    // Stay comes once per collider inside each step; the check keeps its own clock.
    checkDt += engine::Time::deltaTime();
    if (checkDt > checkDuration) {
        checkDt = 0.0f;
        CheckBodies();
    }
}

void TriggerAIAction::CheckBodies() {
    for (auto& [object, motor] : enterAIs) {
        if (!motor) {
            continue;
        }
        if (type == TriggerActionType::Jump) {
            if (motor->isOpenJumpTrigger && actionTarget) {
                motor->isOpenJumpTrigger = false;
                motor->SetJumpParam(jumpSpeed, jumpHeight);
                motor->JumpTo(actionTarget->position());
            }
        } else if (motor->isOpenRollTrigger && actionTarget) {
            motor->isOpenRollTrigger = false;
            motor->RollTo(actionTarget->position() - transform()->position());
        }
    }
}

void TriggerAIAction::OnTriggerExit(engine::Collider& other) {
    auto found = enterAIs.find(other.gameObject());
    if (found == enterAIs.end()) {
        return;
    }
    if (exitResetTrigger && found->second) {
        if (type == TriggerActionType::Roll) {
            found->second->isOpenRollTrigger = false;
        } else {
            found->second->isOpenJumpTrigger = false;
        }
    }
    enterAIs.erase(found);
}

void TriggerAIAction::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
