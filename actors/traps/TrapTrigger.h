#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "actors/traps/TrapEnums.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/TagList.h"

namespace game {

class Trap;

// Switches a trap: activates, deactivates or toggles it (`action`), at most once per `cooldown`
// seconds, and raises onActivate/onDeactivate for the level's own wiring. Shared by the volume
// and the ray trigger.
class TrapSwitch {
public:
    TrapTriggerAction action = TrapTriggerAction::Activate;
    float cooldown = 0.0f; // seconds
    float nextSendTime = 0.0f;
    engine::Signal<> onActivate;
    engine::Signal<> onDeactivate;

    // clamp01(nextSendTime)
    float Temperature() const;
    void CountDown();
    void DoAction(Trap* trap);
};

// A trap's volume trigger: an object whose tag is in `tagMask` entering the box switches the trap
// (interaction None), or, while such an object stays inside, the trap is switched as long as the
// key (`key`, KeyCode) or the named input button (`input`, InputButton) is held.
class TrapTrigger : public engine::Behaviour {
public:
    engine::Ref<Trap> trap;
    TrapSwitch trapSwitch;
    kit::TagList tagMask;
    TrapTriggerInteraction interaction = TrapTriggerInteraction::None;
    std::string input; // a button of the engine's button table
    engine::Signal<> onTriggerEnter;
    engine::Signal<> onTriggerExit;

    void OnEnable() override;
    void Update() override { trapSwitch.CountDown(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    std::vector<std::string> tagNames() const { return tagMask.values(); }
    void SetTagNames(std::vector<std::string> names);
    TrapTriggerAction actionSetting() const { return trapSwitch.action; }
    void SetActionSetting(TrapTriggerAction value) { trapSwitch.action = value; }
    float cooldownSetting() const { return trapSwitch.cooldown; }
    void SetCooldownSetting(float value) { trapSwitch.cooldown = value; }
    // A key the engine knows by name ("E", "Left Ctrl"), or empty; another name is refused.
    const std::string& key() const { return keyName; }
    void SetKey(std::string name);

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&TrapTrigger::trap>("trap"),
            engine::Property<&TrapTrigger::actionSetting, &TrapTrigger::SetActionSetting>("action"),
            engine::Property<&TrapTrigger::cooldownSetting, &TrapTrigger::SetCooldownSetting>("cooldown"),
            engine::Property<&TrapTrigger::tagNames, &TrapTrigger::SetTagNames>("tagMask"),
            engine::Field<&TrapTrigger::interaction>("interaction"),
            engine::Property<&TrapTrigger::key, &TrapTrigger::SetKey>("key"),
            engine::Field<&TrapTrigger::input>("input")};
    }

private:
    // The interaction's key or button is held this frame.
    bool InteractionHeld() const;

    std::string keyName;
};

// A trap's ray trigger: each frame a ray along its forward axis; a hit on an object whose tag is
// in `tagMask` raises onRaycastHit and switches the trap.
class TrapRaycast : public engine::Behaviour {
public:
    engine::Ref<Trap> trap;
    TrapSwitch trapSwitch;
    float maxDistance = 10.0f; // metres
    int32_t layerMask = -1;
    kit::TagList tagMask;
    engine::Signal<> onRaycastHit;

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    std::vector<std::string> tagNames() const { return tagMask.values(); }
    void SetTagNames(std::vector<std::string> names);
    TrapTriggerAction actionSetting() const { return trapSwitch.action; }
    void SetActionSetting(TrapTriggerAction value) { trapSwitch.action = value; }
    float cooldownSetting() const { return trapSwitch.cooldown; }
    void SetCooldownSetting(float value) { trapSwitch.cooldown = value; }

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&TrapRaycast::trap>("trap"),
            engine::Property<&TrapRaycast::actionSetting, &TrapRaycast::SetActionSetting>("action"),
            engine::Field<&TrapRaycast::maxDistance>("maxDistance"),
            engine::Field<&TrapRaycast::layerMask>("layerMask"),
            engine::Property<&TrapRaycast::tagNames, &TrapRaycast::SetTagNames>("tagMask"),
            engine::Property<&TrapRaycast::cooldownSetting, &TrapRaycast::SetCooldownSetting>("cooldown")};
    }
};

} // namespace game
