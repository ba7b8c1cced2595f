#pragma once

#include <functional>
#include <tuple>

#include "actors/triggers/TriggerFilter.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// A one-shot volume: once armed (ResetTrigger), the first accepted object entering disarms it and
// is handed to `triggerEvent`. Starts disarmed; the level's own wiring arms it.
class TriggerAction : public FilteredTrigger {
public:
    std::function<void(const engine::Ref<engine::GameObject>&)> triggerEvent;
    bool isActive = false;

    void ResetTrigger() { isActive = true; }
    void OnTriggerEnter(engine::Collider& other) override;

    static constexpr auto Fields() { return FilterFields(); }
};

} // namespace game
