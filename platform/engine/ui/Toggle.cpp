/*
 * Keeps a toggle's state, its graphic and its group in step. State changes go through Toggle::Set,
 * which may refuse a switch-off, then updates the graphic, has the group turn the other members
 * off, and tells its own listeners last. The group turns members off through the same Set, so it
 * lifts allowSwitchOff for the time of its own loops.
 */
#include "platform/engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

Toggle::Toggle(const Toggle& other) : Selectable(other), graphic(other.graphic), on(other.on) {
    // the group is joined again in RemapReferences
    toggleGroup = other.toggleGroup;
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    // The refusal holds only while both toggle and group are active and enabled; otherwise the
    // last one on can be switched off.
    if (toggleGroup && !value && on && !toggleGroup->allowSwitchOff && isActiveAndEnabled() &&
        toggleGroup->isActiveAndEnabled()) {
        bool anotherOn = false;
        for (const Ref<Toggle>& other : toggleGroup->members) {
            anotherOn = anotherOn || (other && other.get() != this && other->on);
        }
        if (!anotherOn) {
            return; // the group keeps one on
        }
    }
    if (on == value) {
        return;
    }
    // Stored before the group and the listeners are told, so code they run already sees the new
    // state.
    on = value;
    if (graphic) {
        graphic->SetEnabled(on);
    }
    if (on && toggleGroup) {
        toggleGroup->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    if (toggleGroup) {
        toggleGroup->Remove(*this);
    }
    toggleGroup = value;
    if (toggleGroup) {
        toggleGroup->Add(Ref<Toggle>::From(this));
        // A toggle that joins while on wins: members already on are turned off, with their
        // callbacks.
        if (on) {
            toggleGroup->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    (void)data;
    if (isActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!on);
    }
}

// The state may have been set without touching the graphic, as by the default or a copy, so it is
// applied here.
void Toggle::OnEnable() {
    if (graphic) {
        graphic->SetEnabled(on);
    }
}

void Toggle::OnDestroy() {
    if (toggleGroup) {
        toggleGroup->Remove(*this);
    }
}

void Toggle::RemapReferences(const CloneMap& map) {
    RemapLinks(*this, map);
    // the copy joins its group as a member of its own (the original's membership was not copied)
    Ref<ToggleGroup> group = toggleGroup;
    toggleGroup = nullptr;
    SetGroup(group);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

// Looks only at the on state, so a disabled toggle that is on is listed too.
std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> active;
    for (const Ref<Toggle>& toggle : members) {
        if (toggle && toggle->isOn()) {
            active.push_back(toggle);
        }
    }
    return active;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff;
    // Without this, Set would refuse to turn off the last one on.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> all = members;
    for (const Ref<Toggle>& toggle : all) {
        if (toggle) {
            sendCallback ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Add(const Ref<Toggle>& toggle) {
    if (std::find(members.begin(), members.end(), toggle) == members.end()) {
        members.push_back(toggle);
    }
}

void ToggleGroup::Remove(const Toggle& toggle) {
    std::erase_if(members, [&](const Ref<Toggle>& each) { return each.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    // Loops over a copy, because a listener may make toggles join or leave the group meanwhile.
    std::vector<Ref<Toggle>> all = members;
    bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (const Ref<Toggle>& other : all) {
        if (other && other.get() != &toggle && other->isOn()) {
            notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

} // namespace engine
