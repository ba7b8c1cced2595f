#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/framework/utils/EnumNames.h"
#include "platform/engine/animation/StateMachineBehaviour.h"

namespace game {

enum class AnimatorEventTriggerType : int32_t { NormalizedTime = 0, EnterState = 1, ExitState = 2 };
template <> struct EnumTraits<AnimatorEventTriggerType> {
    static constexpr std::array<EnumEntry<AnimatorEventTriggerType>, 3> entries{{
        {AnimatorEventTriggerType::NormalizedTime, "NormalizedTime"},
        {AnimatorEventTriggerType::EnterState, "EnterState"},
        {AnimatorEventTriggerType::ExitState, "ExitState"},
    }};
};

// A listener of named animator events; `owner` identifies it for removal (one listener per owner
// and name).
struct AnimatorEventListener {
    const void* owner = nullptr;
    std::function<void(const std::string& eventName)> call;
};

// A state behaviour that raises named events when its state is entered, left, or passes a point
// of its normalised time. A point fires once per loop of a looping state, and at most once per
// frame, so a state that jumps several loops in one frame catches up one loop per frame; a state
// that does not loop fires nothing once its normalised time has passed 1.
class AnimatorEventRegister : public engine::StateMachineBehaviour {
public:
    struct AnimatorEventTrigger {
        std::string eventName = "New Event";
        AnimatorEventTriggerType eventTriggerType = AnimatorEventTriggerType::NormalizedTime;
        float normalizedTime = 0.0f; // within one loop, 0..1
        int32_t loopCount = 0;       // fired in this visit of the state
        std::vector<AnimatorEventListener> onTriggerEvent;
    };

    std::vector<AnimatorEventTrigger> eventTriggers;
    bool hasNormalizedEvents = false;

    // Reads {"type": "AnimatorEventRegister", "eventTriggers": [{"eventName", "eventTriggerType",
    // "normalizedTime"}]}; registered with the engine's state behaviours.
    static void RegisterType();

    bool HasEvent(const std::string& name) const;
    // On every trigger with that name: held once (an earlier copy from the same owner is replaced).
    void RegisterEvents(const std::string& name, const AnimatorEventListener& listener);
    void RemoveEvents(const std::string& name, const void* owner);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

private:
    static void Fire(const AnimatorEventTrigger& trigger);
    static void UpdateTrigger(AnimatorEventTrigger& trigger, float normalizedTime);
};

// The same registrations on every event behaviour of an animator that carries the name; nothing
// for a missing animator.
namespace AnimatorEventExtencion {
void RegisterEvent(engine::Animator* animator, const std::string& name,
                   const AnimatorEventListener& listener);
void RemoveEvent(engine::Animator* animator, const std::string& name, const void* owner);
} // namespace AnimatorEventExtencion

} // namespace game
