#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/input/PointerHandlers.h"

#include <string_view>

namespace game {

// The touch overlay's left fire button: held while a finger is down on it and has not left it.
class ButtonHandle : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    static constexpr std::string_view typeName = "ButtonHandle";

    bool isDown = false;

    void ResetData() { SetDown(false); }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

private:
    void SetDown(bool down);
};

} // namespace game
