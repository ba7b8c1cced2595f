/*
 * Runs the shared cycle of wait, start, process and finish, and leaves the actual work to the
 * subclass's Process. Activate and Deactivate set the flags that Update reads each frame, and the
 * hooks called along the way turn into commands through SendEvent.
 */
#include "actors/traps/TrapMechanism.h"

#include "platform/engine/core/Time.h"

namespace game {

void EffectElement::SendCommand() const {
    if (effect) {
        effect->Execute(command);
    }
}

void TrapMechanism::Activate() {
    isActive = true;
    justStarted = true;
    OnActivate();
}

void TrapMechanism::Deactivate() {
    isActive = false;
    OnDeActivate();
}

void TrapMechanism::Update() {
    if (!isActive) {
        return;
    }
    // The countdown advances only while active, and Activate doesn't reset it: a loop stopped with
    // 2 seconds of rest left still waits those 2 seconds when activated again.
    nextActivate -= engine::Time::deltaTime();
    if (nextActivate > 0.0f) {
        return;
    }
    // The start event is held back until the wait is over, so it coincides with the first Process
    // call of the run.
    if (justStarted) {
        if (playMode == TrapPlayMode::Loop) {
            OnLoopStart();
        }
        justStarted = false;
    }
    if (!Process()) {
        return;
    }
    if (playMode == TrapPlayMode::OnlyOnce) {
        isActive = false;
        OnDeActivate();
        if (ResetOnFinish) {
            ResetMechanism();
        }
    } else {
        justStarted = true;
        nextActivate = Cooldown;
        OnLoopEnd();
    }
}

bool TrapMechanism::ValidateMechanicsmEvent(MechanismEvents event) const {
    switch (event) {
    case MechanismEvents::Activate:
    case MechanismEvents::Deactivate:
        return true;
    case MechanismEvents::LoopStart:
    case MechanismEvents::LoopEnd:
        return playMode == TrapPlayMode::Loop;
    default:
        return false;
    }
}

void TrapMechanism::SendEvent(MechanismEvents event) const {
    for (const EffectElement& element : Effects) {
        if (element.onEvent == event) {
            element.SendCommand();
        }
    }
}

void TrapMechanism::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
