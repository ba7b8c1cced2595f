/*
 * Awake, Activate and Toggle check the start mode and end in DoActivate, which starts each linked
 * mechanism directly or through a waiting coroutine. The coroutine handles stay in delayedStarts
 * so that Deactivate can stop them before it switches the mechanisms off. The active flag records
 * the last switch of the trap, not whether a mechanism is still running.
 */
#include "actors/traps/Trap.h"

#include "platform/engine/routine/Waits.h"

namespace game {

void Trap::Awake() {
    if (startMode == TrapStartMode::OnAwake) {
        DoActivate();
    }
}

void Trap::DoActivate() {
    active = true;
    // Finished waits are dropped here, so repeated activations don't let the list grow without
    // end.
    std::erase_if(delayedStarts, [](const engine::Coroutine& start) { return !start.isRunning(); });
    for (const TrapMechanismElement& entry : Mechanisms) {
        if (!entry.Element) {
            continue;
        }
        if (Sync || entry.Delay == 0.0f) {
            entry.Element->Activate();
        } else {
            delayedStarts.push_back(StartCoroutine(ActivateAfter(entry.Element, entry.Delay)));
        }
    }
}

void Trap::Activate() {
    if (startMode == TrapStartMode::OnEvent) {
        DoActivate();
    }
}

void Trap::Deactivate() {
    active = false;
    for (const engine::Coroutine& start : delayedStarts) {
        StopCoroutine(start);
    }
    delayedStarts.clear();
    for (const TrapMechanismElement& entry : Mechanisms) {
        if (entry.Element) {
            entry.Element->Deactivate();
        }
    }
}

// An OnAwake trap can be toggled off but not on again; only DoActivate restarts it.
void Trap::Toggle() {
    if (active) {
        Deactivate();
    } else if (startMode == TrapStartMode::OnEvent) {
        DoActivate();
    }
}

engine::Routine Trap::ActivateAfter(engine::Ref<TrapMechanism> mechanism, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The link is tested again because the mechanism may have gone during the wait.
    if (mechanism) {
        mechanism->Activate();
    }
}

void Trap::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
