#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/input/PointerHandlers.h"

#include <functional>

namespace game {

// Relays press and release of a touch area: finger down -> OnPress(true), up -> OnPress(false);
// nothing while no callback is set.
class BoxEvent : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
public:
    std::function<void(bool)> OnPress;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};

} // namespace game
