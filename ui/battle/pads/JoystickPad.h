#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/CanvasGroup.h"

#include <cstdint>
#include <string_view>

namespace game {

// The movement joystick of the touch overlay: it jumps under the finger that lands on it, its
// knob follows the drag within JoystickPadRange on each axis alone, and its two axes (-1..1) are
// the knob's offset over the range. Lives in the overlay's template. Positions are screen pixels.
class JoystickPad : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
public:
    static constexpr std::string_view typeName = "JoystickPad";

    engine::Ref<engine::Transform> joystickRoot;
    engine::Ref<engine::Transform> joystickCtrl;
    int32_t JoystickPadRange = 55;
    float horizontalVirtualAxis = 0.0f;
    float verticalVirtualAxis = 0.0f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float normalAlpha = 0.5f;
    float moveAlpha = 1.0f;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using S = JoystickPad;
        return std::tuple{engine::Field<&S::joystickRoot>("joystickRoot"),
                          engine::Field<&S::joystickCtrl>("joystickCtrl"),
                          engine::Field<&S::JoystickPadRange>("JoystickPadRange"),
                          engine::Field<&S::canvasGroup>("canvasGroup"),
                          engine::Field<&S::normalAlpha>("normalAlpha"),
                          engine::Field<&S::moveAlpha>("moveAlpha")};
    }

    // Knob and base back home, axes 0.
    void ResetData() { ResetJoystick(m_RootStartPos); }
    // The axes read back from a knob position.
    void UpdateVirtualAxes(const engine::Vector3& knob);

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
    void OnEnable() override { ResetData(); }
    void OnDisable() override { ResetData(); }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void ResetJoystick(const engine::Vector3& position);

    engine::Vector3 m_RootStartPos;
    engine::Vector3 m_CtrlStartPos;
    engine::Vector3 m_CacheDetalPos;
};

} // namespace game
