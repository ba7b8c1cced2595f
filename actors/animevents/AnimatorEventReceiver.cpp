/*
 * Connects the listed events to the state behaviours of an animator by giving them listeners that
 * call back into this component. Registration starts from Start, and from OnEnable only after an
 * earlier disable took the listeners off; removal comes from OnDisable or OnDestroy. The flags
 * record whether a registration ever reached an animator and a matching behaviour.
 */
#include "actors/animevents/AnimatorEventReceiver.h"

#include "actors/animevents/AnimatorEventRegister.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"

namespace game {

engine::Animator* AnimatorEventReceiver::FindAnimator() const {
    engine::Ref<engine::Animator> animator =
        getAnimatorInParent ? GetComponentInParent<engine::Animator>() : GetComponent<engine::Animator>();
    return animator.get();
}

void AnimatorEventReceiver::OnEnable() {
    // The first enable comes before Start, when these flags are still false, so it registers
    // nothing and leaves that to Start.
    if (eventsRemovedByOnDisable && hasAnimator && hasValidBehaviours) {
        RegisterEvents();
    }
}

void AnimatorEventReceiver::OnDisable() {
    if (removeEventsOnDisable) {
        eventsRemovedByOnDisable = true;
        RemoveEvents();
    }
}

void AnimatorEventReceiver::RegisterEvents() {
    if (animatorEvents.empty()) {
        return;
    }
    engine::Animator* animator = FindAnimator();
    if (animator == nullptr) {
        return;
    }
    hasAnimator = true;
    const std::vector<AnimatorEventRegister*> behaviours = animator->GetBehaviours<AnimatorEventRegister>();
    const engine::Ref<AnimatorEventReceiver> self = engine::Ref<AnimatorEventReceiver>::From(this);
    for (std::size_t i = 0; i < animatorEvents.size(); ++i) {
        // The address of the element serves as the owner key, so the vector must not be resized or
        // reordered between registering and removing.
        AnimatorEvent& event = animatorEvents[i];
        // The entry is the listener's identity, so removal finds the one added here.
        AnimatorEventListener listener{&event, [self, i](const std::string& name) {
                                           // The listener holds a checked reference and an index
                                           // instead of a pointer to the entry, so a call after
                                           // the receiver is gone, or with a shorter list, does
                                           // nothing.
                                           if (self && i < self->animatorEvents.size()) {
                                               self->animatorEvents[i].onTriggerEvent.Invoke(name);
                                           }
                                       }};
        for (AnimatorEventRegister* behaviour : behaviours) {
            if (behaviour->HasEvent(event.eventName)) {
                behaviour->RegisterEvents(event.eventName, listener);
                hasValidBehaviours = true;
            }
        }
    }
}

void AnimatorEventReceiver::RemoveEvents() {
    if (!hasAnimator || !hasValidBehaviours || animatorEvents.empty()) {
        return;
    }
    engine::Animator* animator = FindAnimator();
    for (AnimatorEvent& event : animatorEvents) {
        AnimatorEventExtencion::RemoveEvent(animator, event.eventName, &event);
    }
}

} // namespace game
