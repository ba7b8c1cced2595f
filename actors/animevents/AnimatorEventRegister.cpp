/*
 * Raises named events from animator states and keeps the listeners for them. Settings become
 * triggers through the factory in RegisterType, listeners are attached to triggers by name, and
 * the state callbacks decide when a trigger fires. Enter and exit triggers fire straight from
 * their callbacks, while timed ones go through UpdateTrigger, which counts the loops already fired
 * in the current visit.
 */
#include "actors/animevents/AnimatorEventRegister.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scenedoc/ComponentSettings.h"

namespace game {

void AnimatorEventRegister::RegisterType() {
    // The factory builds a new behaviour on each call, so loop counts and listeners are not shared
    // between the behaviours it makes.
    engine::StateMachineBehaviour::Register("AnimatorEventRegister", [](const nlohmann::json& settings) {
        auto behaviour = std::make_unique<AnimatorEventRegister>();
        const auto list = settings.find("eventTriggers");
        if (list != settings.end() && list->is_array()) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const nlohmann::json& entry = (*list)[i];
                // The path of the entry, such as /eventTriggers/2/eventName, goes along with each
                // value read. A key that is absent keeps the trigger's default.
                const std::string at = "/eventTriggers/" + std::to_string(i);
                AnimatorEventTrigger trigger;
                if (entry.contains("eventName")) {
                    engine::ReadSetting(entry["eventName"], at + "/eventName", trigger.eventName);
                }
                if (entry.contains("eventTriggerType")) {
                    engine::ReadSetting(entry["eventTriggerType"], at + "/eventTriggerType",
                                        trigger.eventTriggerType);
                }
                if (entry.contains("normalizedTime")) {
                    engine::ReadSetting(entry["normalizedTime"], at + "/normalizedTime",
                                        trigger.normalizedTime);
                }
                behaviour->eventTriggers.push_back(std::move(trigger));
            }
        }
        return behaviour;
    });
}

bool AnimatorEventRegister::HasEvent(const std::string& name) const {
    return std::any_of(eventTriggers.begin(), eventTriggers.end(),
                       [&](const AnimatorEventTrigger& trigger) { return trigger.eventName == name; });
}

void AnimatorEventRegister::RegisterEvents(const std::string& name, const AnimatorEventListener& listener) {
    for (AnimatorEventTrigger& trigger : eventTriggers) {
        if (trigger.eventName == name) {
            // Erasing before adding makes a repeated registration harmless, but it also moves that
            // owner to the end of the call order. Listeners with a null owner count as the same
            // owner and replace each other.
            std::erase_if(trigger.onTriggerEvent,
                          [&](const AnimatorEventListener& held) { return held.owner == listener.owner; });
            trigger.onTriggerEvent.push_back(listener);
        }
    }
}

void AnimatorEventRegister::RemoveEvents(const std::string& name, const void* owner) {
    for (AnimatorEventTrigger& trigger : eventTriggers) {
        if (trigger.eventName == name) {
            std::erase_if(trigger.onTriggerEvent,
                          [&](const AnimatorEventListener& held) { return held.owner == owner; });
        }
    }
}

void AnimatorEventRegister::OnStateEnter(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)layerIndex;
    for (AnimatorEventTrigger& trigger : eventTriggers) {
        if (trigger.eventTriggerType == AnimatorEventTriggerType::EnterState) {
            Fire(trigger);
        } else if (trigger.eventTriggerType == AnimatorEventTriggerType::NormalizedTime) {
            // Set only when a timed trigger is met on entry, which lets OnStateUpdate return early
            // for states that have none.
            hasNormalizedEvents = true;
            // The count must be cleared before the check below, or a second visit would wait for
            // the loop number reached in the first. A state entered beyond the trigger's point
            // fires at once.
            trigger.loopCount = 0;
            UpdateTrigger(trigger, stateInfo.normalizedTime);
        }
    }
}

void AnimatorEventRegister::OnStateUpdate(engine::Animator& animator,
                                          const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)layerIndex;
    if ((!stateInfo.loop && stateInfo.normalizedTime > 1.0f) || !hasNormalizedEvents) {
        return;
    }
    for (AnimatorEventTrigger& trigger : eventTriggers) {
        if (trigger.eventTriggerType == AnimatorEventTriggerType::NormalizedTime) {
            UpdateTrigger(trigger, stateInfo.normalizedTime);
        }
    }
}

void AnimatorEventRegister::OnStateExit(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
    for (const AnimatorEventTrigger& trigger : eventTriggers) {
        if (trigger.eventTriggerType == AnimatorEventTriggerType::ExitState) {
            Fire(trigger);
        }
    }
}

// Clamping to the end of the loop now due limits a call to one firing. With a point of 0.25 and a
// count of 0, a state already at 2.5 is clamped to 1, fires and counts 1. The next calls clamp to
// 2 and then stay near 2.5, firing against 1.25 and 2.25. With the count at 3 the point is 3.25,
// so nothing fires until then.
void AnimatorEventRegister::UpdateTrigger(AnimatorEventTrigger& trigger, float normalizedTime) {
    const float t = engine::Mathf::Clamp(normalizedTime, 0.0f, static_cast<float>(trigger.loopCount + 1));
    if (t >= trigger.normalizedTime + static_cast<float>(trigger.loopCount)) {
        Fire(trigger);
        trigger.loopCount += 1;
    }
}

void AnimatorEventRegister::Fire(const AnimatorEventTrigger& trigger) {
    // A listener may register or remove others: call a copy of the list.
    const std::vector<AnimatorEventListener> listeners = trigger.onTriggerEvent;
    // Because the copy is walked, a listener removed by an earlier one in this pass is still
    // called once more, and one added now waits for the next firing.
    for (const AnimatorEventListener& listener : listeners) {
        if (listener.call) {
            listener.call(trigger.eventName);
        }
    }
}

namespace AnimatorEventExtencion {

void RegisterEvent(engine::Animator* animator, const std::string& name,
                   const AnimatorEventListener& listener) {
    if (animator == nullptr) {
        return;
    }
    for (AnimatorEventRegister* behaviour : animator->GetBehaviours<AnimatorEventRegister>()) {
        if (behaviour->HasEvent(name)) {
            behaviour->RegisterEvents(name, listener);
        }
    }
}

void RemoveEvent(engine::Animator* animator, const std::string& name, const void* owner) {
    if (animator == nullptr) {
        return;
    }
    // The same owner may be held by several behaviours, so the search goes on after a match.
    for (AnimatorEventRegister* behaviour : animator->GetBehaviours<AnimatorEventRegister>()) {
        if (behaviour->HasEvent(name)) {
            behaviour->RemoveEvents(name, owner);
        }
    }
}

} // namespace AnimatorEventExtencion

} // namespace game
