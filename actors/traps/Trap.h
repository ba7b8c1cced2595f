#pragma once

#include <tuple>
#include <vector>

#include "actors/traps/TrapEnums.h"
#include "actors/traps/TrapMechanism.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"

namespace game {

// One mechanism of a trap and the seconds it starts after the trap (unless the trap is in sync).
struct TrapMechanismElement {
    engine::Ref<TrapMechanism> Element;
    float Delay = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TrapMechanismElement::Element>("Element"),
                          engine::Field<&TrapMechanismElement::Delay>("Delay")};
    }
};

// A trap: a list of mechanisms switched on and off together. An OnAwake trap starts at its
// creation and ignores Activate; an OnEvent trap waits for a trigger or a call. Delayed starts
// are routines of the trap; Deactivate cancels those still waiting, so no mechanism starts
// after its trap was switched off.
class Trap : public engine::Behaviour {
public:
    TrapStartMode startMode = TrapStartMode::OnAwake;
    bool Sync = true;                             // all mechanisms start at once, whatever their delays
    std::vector<TrapMechanismElement> Mechanisms; // read from documents with their links

    bool isActive() const { return active; }
    void Activate();
    void Deactivate();
    void Toggle();
    // Starts every mechanism, now or after its delay (also for an OnAwake trap).
    void DoActivate();

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        // Mechanisms has a reader of its own (TrapComponents)
        return std::tuple{engine::Field<&Trap::startMode>("startMode"), engine::Field<&Trap::Sync>("Sync"),
                          engine::Field<&Trap::Mechanisms, engine::FieldUse::RunTime>("Mechanisms")};
    }

private:
    engine::Routine ActivateAfter(engine::Ref<TrapMechanism> mechanism, float seconds);

    bool active = false;
    std::vector<engine::Coroutine> delayedStarts;
};

} // namespace game
