/*
 * Turns a drag into two axis values kept in public fields. A press moves base and knob under the
 * finger and makes that point the origin; each drag clamps the offset from it, places the knob and
 * derives the axes from the result. Release puts everything back at the home position read in
 * Awake.
 */
#include "ui/battle/pads/JoystickPad.h"

#include "platform/engine/math/Mathf.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void JoystickPad::Awake() {
    if (joystickRoot) {
        m_RootStartPos = joystickRoot->position();
    }
    if (joystickCtrl) {
        m_CtrlStartPos = joystickCtrl->position();
    }
}

void JoystickPad::ResetJoystick(const Vector3& position) {
    if (joystickRoot) {
        joystickRoot->SetPosition(position);
    }
    if (joystickCtrl) {
        joystickCtrl->SetPosition(position);
    }
    // Has to move together with the knob, since the next drag and its axes are measured from this
    // point.
    m_CtrlStartPos = position;
    horizontalVirtualAxis = 0.0f;
    verticalVirtualAxis = 0.0f;
    if (canvasGroup) {
        canvasGroup->alpha = normalAlpha;
    }
}

void JoystickPad::OnPointerDown(engine::PointerEventData& data) {
    ResetJoystick(Vector3(data.position.x, data.position.y, 0.0f));
}

void JoystickPad::OnDrag(engine::PointerEventData& data) {
    // Each axis is clamped alone, so the knob moves in a square and a far diagonal gives (1, 1).
    float range = static_cast<float>(JoystickPadRange);
    m_CacheDetalPos = Vector3(Mathf::Clamp(data.position.x - m_CtrlStartPos.x, -range, range),
                              Mathf::Clamp(data.position.y - m_CtrlStartPos.y, -range, range), 0.0f);
    Vector3 knob = m_CtrlStartPos + m_CacheDetalPos;
    if (joystickCtrl) {
        joystickCtrl->SetPosition(knob);
    }
    // Takes the computed position, so the axes work without a knob transform.
    UpdateVirtualAxes(knob);
    if (canvasGroup) {
        canvasGroup->alpha = moveAlpha;
    }
}

void JoystickPad::OnPointerUp(engine::PointerEventData& data) {
    (void)data;
    ResetJoystick(m_RootStartPos);
}

void JoystickPad::UpdateVirtualAxes(const Vector3& knob) {
    float range = static_cast<float>(JoystickPadRange);
    // With range 55, a knob 22 pixels right of the origin gives 0.4.
    horizontalVirtualAxis = Mathf::Clamp((knob.x - m_CtrlStartPos.x) / range, -1.0f, 1.0f);
    verticalVirtualAxis = Mathf::Clamp((knob.y - m_CtrlStartPos.y) / range, -1.0f, 1.0f);
}

} // namespace game
