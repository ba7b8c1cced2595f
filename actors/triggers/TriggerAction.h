#pragma once

#include <functional>
#include <tuple>

#include "actors/triggers/TriggerFilter.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// A one-shot volume: once armed (ResetTrigger), the first accepted object entering disarms it and
// is handed to `triggerEvent`. Starts disarmed; the level's own wiring arms it.
class TriggerAction : public engine::Behaviour {
public:
    TriggerFilter filter;
    std::function<void(const engine::Ref<engine::GameObject>&)> triggerEvent;
    bool isActive = false;

    void ResetTrigger() { isActive = true; }
    void OnTriggerEnter(engine::Collider& other) override;

    int32_t maskSetting() const { return filter.triggerMask; }
    void SetMaskSetting(int32_t value) { filter.triggerMask = value; }
    std::vector<std::string> tagSetting() const { return filter.tagNames(); }
    void SetTagSetting(std::vector<std::string> names) { filter.SetTagNames(std::move(names)); }
    static constexpr auto Fields() {
        return std::tuple{
            engine::Property<&TriggerAction::maskSetting, &TriggerAction::SetMaskSetting>("triggerMask"),
            engine::Property<&TriggerAction::tagSetting, &TriggerAction::SetTagSetting>("triggerTags")};
    }
};

} // namespace game
