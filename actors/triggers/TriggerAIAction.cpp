/*
 * Keeps a list of motor-driven bodies inside the volume and gives them move orders on a timer.
 * Entering adds a body, staying advances the clock that runs CheckBodies, and leaving removes the
 * body. A motor's open flag must be set again before that body gets another order.
 */
#include "actors/triggers/TriggerAIAction.h"

#include <algorithm>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/kit/motor/AIMotorBase.h"

namespace game {

void TriggerAIAction::Awake() {
    enterAIs.reserve(CrowdRoom);
}

void TriggerAIAction::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<engine::GameObject> object = other.gameObject();
    // An object with several colliders can enter more than once; the lookup keeps it to one entry.
    if (!filter.Accepts(*object) || FindInside(object) != enterAIs.end()) {
        return;
    }
    if (engine::Ref<kit::AIMotorBase> motor = object->GetComponent<kit::AIMotorBase>()) {
        enterAIs.push_back({object, motor});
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
        // A motor that is gone is skipped; its entry stays until OnTriggerExit removes it.
        if (!motor) {
            continue;
        }
        if (type == TriggerActionType::Jump) {
            if (motor->isOpenJumpTrigger && actionTarget) {
                motor->isOpenJumpTrigger = false;
                // JumpTo takes just the point, so speed and height have to be set first.
                motor->SetJumpParam(jumpSpeed, jumpHeight);
                motor->JumpTo(actionTarget->position());
            }
        } else if (motor->isOpenRollTrigger && actionTarget) {
            motor->isOpenRollTrigger = false;
            // A roll gets an offset measured from the volume, not from the body: target (5, 0, 2)
            // and volume (1, 0, 2) give (4, 0, 0).
            motor->RollTo(actionTarget->position() - transform()->position());
        }
    }
}

void TriggerAIAction::OnTriggerExit(engine::Collider& other) {
    auto found = FindInside(other.gameObject());
    if (found == enterAIs.end()) {
        return;
    }
    // Withdraws an unused permission, so it does not carry over to a later visit.
    if (exitResetTrigger && found->motor) {
        if (type == TriggerActionType::Roll) {
            found->motor->isOpenRollTrigger = false;
        } else {
            found->motor->isOpenJumpTrigger = false;
        }
    }
    enterAIs.erase(found);
}

std::vector<TriggerAIAction::Inside>::iterator
TriggerAIAction::FindInside(const engine::Ref<engine::GameObject>& object) {
    return std::find_if(enterAIs.begin(), enterAIs.end(),
                        [&object](const Inside& inside) { return inside.object == object; });
}

void TriggerAIAction::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
