#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Signal.h"

namespace engine {
class Animator;
}

namespace game {

// Binds the named events of a character's animator states (AnimatorEventRegister) to handlers:
// each listed event raises its `onTriggerEvent` with the event's name. Listeners are held from
// Start until the receiver is destroyed, or are taken off while it is disabled when
// `removeEventsOnDisable` is set.
class AnimatorEventReceiver : public engine::Behaviour {
public:
    struct AnimatorEvent {
        std::string eventName;
        bool debug = false;
        engine::Signal<const std::string&> onTriggerEvent;

        static constexpr auto Fields() {
            return std::tuple{engine::Field<&AnimatorEvent::eventName>("eventName"),
                              engine::Field<&AnimatorEvent::debug>("debug")};
        }
    };

    std::vector<AnimatorEvent> animatorEvents;
    bool getAnimatorInParent = false;
    bool removeEventsOnDisable = false;

    void Start() override { RegisterEvents(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { RemoveEvents(); }

    virtual void RegisterEvents();
    virtual void RemoveEvents();

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&AnimatorEventReceiver::animatorEvents>("animatorEvents"),
            engine::Field<&AnimatorEventReceiver::getAnimatorInParent>("getAnimatorInParent"),
            engine::Field<&AnimatorEventReceiver::removeEventsOnDisable>("removeEventsOnDisable")};
    }

private:
    engine::Animator* FindAnimator() const;

    bool eventsRemovedByOnDisable = false;
    bool hasValidBehaviours = false;
    bool hasAnimator = false;
};

} // namespace game
