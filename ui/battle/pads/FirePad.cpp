/*
 * Moves a knob with the finger, using two reference points: the home position read in Awake and
 * the point of the latest press. Press and drag place the knob relative to the second; release,
 * enabling and disabling return it to the first.
 */
#include "ui/battle/pads/FirePad.h"

#include "data/input/FPSInputData.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace game {

void FirePad::Awake() {
    if (startTrans) {
        m_RootStartPos = startTrans->position();
        m_CtrlStartPos = m_RootStartPos;
    }
}

void FirePad::OnEnable() {
    GoHome();
}

void FirePad::OnDisable() {
    GoHome();
}

void FirePad::GoHome() {
    if (fireCtrl) {
        fireCtrl->SetPosition(m_RootStartPos);
    }
}

void FirePad::ResetData() {
    if (!FPSInputData::ButtonAutoFireDown) {
        GoHome();
    }
}

void FirePad::OnPointerDown(engine::PointerEventData& data) {
    // The drag is measured from here, so the knob starts under the finger with no offset.
    m_CtrlStartPos = engine::Vector3(data.position.x, data.position.y, 0.0f);
    if (fireCtrl) {
        fireCtrl->SetPosition(m_CtrlStartPos);
    }
}

void FirePad::OnDrag(engine::PointerEventData& data) {
    if (!fireCtrl) {
        return;
    }
    const float range = static_cast<float>(movementRange);
    // Fractions are cut toward zero before the clamp: with range 50, 60.7 gives 50 and -3.8 gives
    // -3.
    m_CachePos = engine::Vector3(
        engine::Mathf::Clamp(std::trunc(data.position.x - m_CtrlStartPos.x), -range, range),
        engine::Mathf::Clamp(std::trunc(data.position.y - m_CtrlStartPos.y), -range, range), 0.0f);
    fireCtrl->SetPosition(m_CtrlStartPos + m_CachePos);
}

void FirePad::OnPointerUp(engine::PointerEventData& data) {
    (void)data;
    GoHome();
}

void FirePad::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
