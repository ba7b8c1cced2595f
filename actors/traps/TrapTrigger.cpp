/*
 * Turns a tagged object's entry, a held key or button, or a ray hit into a trap action. Both
 * triggers own a TrapSwitch and pass their trap to its DoAction, which drops requests while
 * nextSendTime is above zero; their Update runs the countdown. The enter and ray-hit signals are
 * raised before the switch is asked and ignore the cooldown, so they can fire without the trap
 * changing.
 */
#include "actors/traps/TrapTrigger.h"

#include "actors/traps/Trap.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/system/Log.h"

#include <stdexcept>

namespace game {

namespace {
kit::TagList TagListOf(std::vector<std::string> names) {
    kit::TagList tags;
    for (std::string& name : names) {
        tags.Add(std::move(name));
    }
    return tags;
}
} // namespace

float TrapSwitch::Temperature() const {
    return engine::Mathf::Clamp01(nextSendTime);
}

void TrapSwitch::CountDown() {
    // The last step may go below zero, which counts as ready: 0.01 left and a 0.02 s frame give
    // -0.01.
    if (nextSendTime > 0.0f) {
        nextSendTime -= engine::Time::deltaTime();
    }
}

void TrapSwitch::DoAction(Trap* trap) {
    if (nextSendTime > 0.0f) {
        return;
    }
    switch (action) {
    case TrapTriggerAction::Activate:
        // A trap with another start mode is left alone, yet onActivate is still raised, as it is
        // with no trap linked.
        if (trap != nullptr && trap->startMode == TrapStartMode::OnEvent) {
            trap->DoActivate();
        }
        onActivate.Invoke();
        break;
    case TrapTriggerAction::Deactivate:
        if (trap != nullptr) {
            trap->Deactivate();
        }
        onDeactivate.Invoke();
        break;
    case TrapTriggerAction::Toggle:
        if (trap != nullptr) {
            trap->Toggle();
            // Read after Toggle, so the signal matches the state the trap ended in; without a trap
            // no signal is raised.
            if (trap->isActive()) {
                onActivate.Invoke();
            } else {
                onDeactivate.Invoke();
            }
        }
        break;
    }
    // The wait starts for any request that got past the check above, even if no trap changed. A
    // cooldown of 0 leaves no wait.
    nextSendTime = cooldown;
}

void TrapTrigger::OnEnable() {
    if (auto box = GetComponent<engine::BoxCollider>()) {
        box->SetIsTrigger(true);
    }
    // These checks just report: InteractionHeld reads the settings at each call, so a key set
    // later through SetKey works.
    if (interaction == TrapTriggerInteraction::KeyCode && keyName.empty()) {
        engine::Log::Error("TrapTrigger on '" + name() +
                           "': waits for a key but names none; it never switches its trap");
    }
    if (interaction == TrapTriggerInteraction::InputButton && !engine::Input::HasButton(input)) {
        engine::Log::Error("TrapTrigger on '" + name() + "': no input button is called \"" + input +
                           "\"; it never switches its trap");
    }
}

void TrapTrigger::SetKey(std::string name) {
    // Checked before the assignment, so a refused name leaves the old key in place; an empty name
    // clears it.
    if (!name.empty() && !engine::IsKeyName(name)) {
        throw std::invalid_argument("no key is called \"" + name + "\"");
    }
    keyName = std::move(name);
}

bool TrapTrigger::InteractionHeld() const {
    switch (interaction) {
    case TrapTriggerInteraction::None:
        return false;
    case TrapTriggerInteraction::KeyCode:
        return !keyName.empty() && engine::Input::GetKey(keyName);
    case TrapTriggerInteraction::InputButton:
        return engine::Input::HasButton(input) && engine::Input::GetButton(input);
    }
    return false;
}

void TrapTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!tagMask.Contains(other.owner().tag())) {
        return;
    }
    onTriggerEnter.Invoke();
    // With a key or button interaction, entering just raises the signal and OnTriggerStay does the
    // switching.
    if (interaction == TrapTriggerInteraction::None) {
        trapSwitch.DoAction(trap.get());
    }
}

void TrapTrigger::OnTriggerStay(engine::Collider& other) {
    // Requests repeat while the key is held, so the cooldown sets the pace: Toggle with cooldown 1
    // flips the trap about once a second.
    if (InteractionHeld() && tagMask.Contains(other.owner().tag())) {
        trapSwitch.DoAction(trap.get());
    }
}

void TrapTrigger::OnTriggerExit(engine::Collider& other) {
    if (tagMask.Contains(other.owner().tag())) {
        onTriggerExit.Invoke();
    }
}

void TrapTrigger::SetTagNames(std::vector<std::string> names) {
    tagMask = TagListOf(std::move(names));
}

void TrapTrigger::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void TrapRaycast::Update() {
    // Counted down before the cast, so a wait that ends in this frame lets a hit switch the trap
    // in the same frame.
    trapSwitch.CountDown();
    engine::RaycastHit hit;
    const engine::Ref<engine::Transform> self = transform();
    if (!engine::Physics::Raycast(self->position(), self->forward(), hit, maxDistance, layerMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    engine::Ref<engine::GameObject> object = hit.gameObject();
    if (object && tagMask.Contains(object->tag())) {
        onRaycastHit.Invoke();
        trapSwitch.DoAction(trap.get());
    }
}

void TrapRaycast::SetTagNames(std::vector<std::string> names) {
    tagMask = TagListOf(std::move(names));
}

void TrapRaycast::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
