/*
 * Wraps a one-shot TriggerAction as an escort goal with a beam. Awake shuts the volume and routes
 * its callback to TriggerEvent; ResetTrigger opens the goal, and an arrival closes it and goes on
 * to onEnterTrigger.
 */
#include "actors/triggers/TriggerEscort.h"

#include "actors/triggers/TriggerAction.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace game {

void TriggerEscort::Awake() {
    if (trigger) {
        trigger->SetEnabled(false);
        const engine::Ref<TriggerEscort> self = engine::Ref<TriggerEscort>::From(this);
        // The callback tests its reference to the goal first, so an arrival after the goal is gone
        // does nothing.
        trigger->triggerEvent = [self](const engine::Ref<engine::GameObject>& arrived) {
            if (self) {
                self->TriggerEvent(arrived);
            }
        };
    }
    SetFxAble(false);
}

// The inner volume's callback holds this goal: let go of it with the goal.
void TriggerEscort::OnDestroy() {
    if (TriggerAction* inner = trigger.get()) {
        inner->triggerEvent = nullptr;
    }
    trigger = nullptr;
    onEnterTrigger = nullptr;
}

void TriggerEscort::ResetTrigger() {
    SetFxAble(true);
    if (trigger) {
        trigger->SetEnabled(true);
        // Enabling alone is not enough: the volume ignores arrivals until it is armed as well.
        trigger->ResetTrigger();
    }
}

void TriggerEscort::TriggerEvent(const engine::Ref<engine::GameObject>& arrived) {
    // The goal closes before onEnterTrigger runs, so a listener may call ResetTrigger at once;
    // closing afterwards would undo that.
    SetFxAble(false);
    if (trigger) {
        trigger->SetEnabled(false);
    }
    if (onEnterTrigger) {
        onEnterTrigger(arrived);
    }
}

void TriggerEscort::SetFxAble(bool able) {
    if (beamFx) {
        beamFx->SetActive(able);
    }
}

void TriggerEscort::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
