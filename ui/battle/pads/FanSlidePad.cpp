/*
 * Tells a tap from a long press by game time and lets a long press choose a weapon entry. A press
 * just marks the pad as down and notes the time; Update opens the fan once the threshold has
 * passed and then follows held touches inside the pad. The release reports the chosen entry or
 * asks for a reload.
 */
#include "ui/battle/pads/FanSlidePad.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"

namespace game {

float FanSlideData::GetDistance(const engine::Vector2& point) const {
    const engine::Vector3 at = trans->position();
    return (engine::Vector2(at.x, at.y) - point).magnitude();
}

void FanSlideData::SetSelectAble(bool selected) {
    if (image) {
        image->sprite = selected ? selectedSprite : notSelectSprite;
    }
}

void FanSlidePad::Awake() {
    if (fanSldierPad) {
        _rectTrans = engine::RectTransform::Of(fanSldierPad->gameObject());
    }
    prevType = FPSWeaponEquipState::Equip2MainSlot;
    currentType = prevType;
    Draw();
}

void FanSlidePad::Draw() {
    for (FanSlideData& entry : weaponList) {
        entry.SetSelectAble(entry.type == currentType);
    }
}

void FanSlidePad::SelectNearest(const engine::Vector2& point) {
    const FanSlideData* nearest = nullptr;
    // The comparison below is strict, so an entry at exactly 999 is out of reach too.
    float best = 999.0f;
    for (const FanSlideData& entry : weaponList) {
        if (!entry.trans) {
            continue;
        }
        const float distance = entry.GetDistance(point);
        if (distance < best) {
            best = distance;
            nearest = &entry;
        }
    }
    if (nearest == nullptr) {
        return;
    }
    currentType = nearest->type;
    // This runs for each held touch every frame, so the sprites are redrawn only on a change.
    if (currentType != prevType) {
        prevType = currentType;
        Draw();
    }
}

void FanSlidePad::Update() {
    // m_Dragging limits the opening to once per press; with 0.2, a press at 10.0 opens in the
    // first update after 10.2.
    if (isDown && !m_Dragging && engine::Time::time() - lastIsDownTime > longPressTime) {
        isLongPress = true;
        m_Dragging = true;
        if (fanSlide) {
            fanSlide->SetActive(true);
        }
        if (onLongPress) {
            onLongPress();
        }
    }
    if (!m_Dragging || !_rectTrans) {
        return;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        const bool held =
            touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
        if (held && _rectTrans->ContainsScreenPoint(touch.position, nullptr)) {
            SelectNearest(touch.position);
        }
    }
}

void FanSlidePad::OnPointerDown(engine::PointerEventData& data) {
    (void)data;
    isDown = true;
    lastIsDownTime = engine::Time::time();
}

void FanSlidePad::OnPointerUp(engine::PointerEventData& data) {
    if (isLongPress) {
        // The release point may lie outside the pad; with no entry in reach the earlier choice is
        // reported.
        SelectNearest(data.position);
        if (onSwitchWeapon) {
            onSwitchWeapon(currentType);
        }
    } else if (onReloadWeapon) {
        onReloadWeapon();
    }
    // Cleared after the callbacks, which still see the press as active.
    isDown = false;
    isLongPress = false;
    m_Dragging = false;
    if (fanSlide) {
        fanSlide->SetActive(false);
    }
}

void FanSlidePad::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
