#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Signal.h"

#include <vector>

namespace engine {

class ToggleGroup;

// An on/off widget: a tap flips it (when interactable), onValueChanged tells the new state.
// Its `graphic` (the check mark) is enabled exactly while it is on. In a group, turning one on
// turns the others off, and the one that is on cannot be tapped off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool isOn() const { return on; }
    // Notifies onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Ref<ToggleGroup> group() const { return toggleGroup; }
    void SetGroup(const Ref<ToggleGroup>& value);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDestroy() override;

    // document settings (ComponentRegistry); the group is joined by code (SetGroup)
    static constexpr auto Fields() {
        return std::tuple_cat(Selectable::Fields(),
                              std::tuple{Field<&Toggle::graphic>("graphic"),
                                         Property<&Toggle::isOn, &Toggle::SetIsOnWithoutNotify>("isOn"),
                                         Field<&Toggle::toggleGroup, FieldUse::RunTime>("toggleGroup")});
    }

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(bool value, bool notify);
    bool on = true;
    Ref<ToggleGroup> toggleGroup;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Ref<Toggle>>& toggles() const { return members; }

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff")};
    }

private:
    friend class Toggle;
    void Add(const Ref<Toggle>& toggle);
    void Remove(const Toggle& toggle);
    void NotifyToggleOn(const Toggle& toggle, bool notify);
    std::vector<Ref<Toggle>> members;
};

} // namespace engine
