#pragma once

#include <tuple>
#include <vector>

#include "actors/traps/EffectHandler.h"
#include "actors/traps/TrapEnums.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// One command a mechanism sends to an effect handler at one of its events.
struct EffectElement {
    MechanismEvents onEvent = MechanismEvents::Activate;
    engine::Ref<EffectHandler> effect;
    EffectHandlerCommand command = EffectHandlerCommand::PlayOnce;

    void SendCommand() const;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&EffectElement::onEvent>("onEvent"),
                          engine::Field<&EffectElement::effect>("effect"),
                          engine::Field<&EffectElement::command>("command")};
    }
};

// Base of the trap mechanisms (movers, particles, falling bodies). Activated by its trap, it waits
// `nextActivate` seconds, runs Process each frame until a run completes, then stops (OnlyOnce,
// optionally resetting) or rests `Cooldown` seconds and runs again (Loop) until deactivated. Its
// events send the commands of `Effects` whose event matches, in list order.
class TrapMechanism : public engine::Behaviour {
public:
    TrapPlayMode playMode = TrapPlayMode::OnlyOnce;
    float Cooldown = 0.0f; // seconds of rest between two runs of a loop
    bool ResetOnFinish = false;
    std::vector<EffectElement> Effects; // read from documents with their links (TrapComponents)

    bool isActive = false;
    float nextActivate = -1.0f; // seconds until the next run
    bool justStarted = false;
    float ActiveteTime() const { return nextActivate; }

    // run
    void Activate();
    void Deactivate();
    void Update() override;

    // Authoring check: whether this mechanism raises `event`.
    virtual bool ValidateMechanicsmEvent(MechanismEvents event) const;
    // One frame of work; true when a run completed.
    virtual bool Process() = 0;
    virtual void OnActivate() { SendEvent(MechanismEvents::Activate); }
    virtual void OnDeActivate() { SendEvent(MechanismEvents::Deactivate); }
    virtual void OnLoopStart() { SendEvent(MechanismEvents::LoopStart); }
    virtual void OnLoopEnd() { SendEvent(MechanismEvents::LoopEnd); }
    virtual void ResetMechanism() {}

    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TrapMechanism::playMode>("playMode"),
                          engine::Field<&TrapMechanism::Cooldown>("Cooldown"),
                          engine::Field<&TrapMechanism::ResetOnFinish>("ResetOnFinish"),
                          // Effects has a reader of its own (TrapComponents)
                          engine::Field<&TrapMechanism::Effects, engine::FieldUse::RunTime>("Effects")};
    }

protected:
    void SendEvent(MechanismEvents event) const;
};

} // namespace game
