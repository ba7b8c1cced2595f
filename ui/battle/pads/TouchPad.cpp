#include "ui/battle/pads/TouchPad.h"

#include "battle/BattleData.h"
#include "core/framework/utils/Utils.h"
#include "data/input/FPSInputData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Mathf.h"
#include "ui/battle/pads/PadTouches.h"

#include <algorithm>

namespace game {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

Vector3 Flat(const Vector2& p) {
    return {p.x, p.y, 0.0f};
}

} // namespace

void TouchPad::Awake() {
    _rectTrans = engine::RectTransform::Of(gameObject());
    if (fireRect) {
        auto fire = engine::RectTransform::Of(fireRect->gameObject());
        Vector3 scale = fire->lossyScale();
        Vector2 size(fire->sizeDelta().x * scale.x, fire->sizeDelta().y * scale.y);
        Vector3 centre = fire->position();
        checkRect = engine::Rect(centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y);
    }
    if (startTrans) {
        m_RootStartPos = startTrans->position();
        m_CtrlStartPos = m_RootStartPos;
    }
}

Vector2 TouchPad::LookOutput(const Vector2& delta, float dpi) {
    const PlayerData& player = BattleData::Player;
    float speed = player.IsOpenScope ? FPSInputData::SniperRotateSpeed : FPSInputData::RotateSpeed;
    float density = dpi > 0.0f ? dpi : DefaultDpi;
    Vector2 look(delta.x * speed / density, delta.y * speed / density);
    if (player.IsRightFireDown || player.IsLeftFireDown) {
        look = look * (FPSInputData::AttackRotateSpeed * 0.01f);
    }
    return look;
}

// A finger that went down on the fire button holds fire for as long as it stays down, also when
// this pad did not see it go down (the overlay was spawned again or switched back on under it);
// and such a finger that lifts lets go although its release went elsewhere.
void TouchPad::FollowHeldFireFinger() {
    if (FPSInputData::ButtonAutoFireDown) {
        return;
    }
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (firePointer != NoFinger) {
        // A release this pad receives comes to OnPointerUp; one sent elsewhere leaves the finger
        // out of the touches from the next frame.
        const bool present = std::any_of(touches.begin(), touches.end(), [this](const engine::Touch& touch) {
            return touch.fingerId == firePointer;
        });
        if (!present) {
            ReleaseFire();
            if (fingersDown == 0) {
                ResetData();
            }
        }
        return;
    }
    if (fingersDown > 0) {
        return; // the pad follows its own presses
    }
    for (const engine::Touch& touch : touches) {
        const engine::PointerEventData* pointer = engine::EventSystem::pointer(touch.fingerId);
        const bool held =
            touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
        if (!held || pointer == nullptr || !checkRect.Contains(pointer->pressPosition)) {
            continue;
        }
        isDragging = true;
        fingersDown = 1;
        pressedInFireArea = true;
        firePointer = touch.fingerId;
        BattleData::Player.IsRightFireDown = true;
        if (fireCtrl) {
            fireCtrl->SetPosition(Flat(touch.position));
        }
        return;
    }
}

void TouchPad::ReleaseFire() {
    fingersDown = std::max(0, fingersDown - 1);
    if (BattleData::Player.IsRightFireDown && fireCtrl) {
        fireCtrl->SetPosition(m_RootStartPos);
    }
    BattleData::Player.IsRightFireDown = false;
    pressedInFireArea = false;
    firePointer = NoFinger;
}

void TouchPad::Update() {
    FollowHeldFireFinger();
    if (!isDragging || !_rectTrans) {
        return;
    }
    FPSInputData::RotationXY = LookOutput(LastTouchMovement(*_rectTrans), Utils::ScreenDPI());
}

void TouchPad::OnPointerDown(engine::PointerEventData& data) {
    isDragging = true;
    ++fingersDown;
    if (firePointer != NoFinger) {
        return; // another finger on the pad looks around; fire stays with its own finger
    }
    pressedInFireArea = checkRect.Contains(data.pressPosition);
    if (FPSInputData::ButtonAutoFireDown) {
        return;
    }
    BattleData::Player.IsRightFireDown = pressedInFireArea;
    if (pressedInFireArea) {
        firePointer = data.pointerId;
        if (fireCtrl) {
            fireCtrl->SetPosition(Flat(data.position));
        }
    }
}

void TouchPad::OnDrag(engine::PointerEventData& data) {
    if (!pressedInFireArea || data.pointerId != firePointer || !fireCtrl) {
        return;
    }
    // The knob only shows where the finger is; firing does not depend on it.
    float range = static_cast<float>(TouchPadRange);
    m_CacheNewPos = Vector3(Mathf::Clamp(data.position.x - m_CtrlStartPos.x, -range, range),
                            Mathf::Clamp(data.position.y - m_CtrlStartPos.y, -range, range), 0.0f);
    fireCtrl->SetPosition(m_CtrlStartPos + m_CacheNewPos);
}

void TouchPad::OnPointerUp(engine::PointerEventData& data) {
    if (data.pointerId == firePointer) {
        ReleaseFire();
    } else {
        fingersDown = std::max(0, fingersDown - 1);
    }
    if (fingersDown == 0) {
        ResetData();
    }
}

void TouchPad::ResetData() {
    BattleData::Player.IsRightFireDown = false;
    isDragging = false;
    pressedInFireArea = false;
    firePointer = NoFinger;
    fingersDown = 0;
    FPSInputData::RotationXY = Vector2();
}

void TouchPad::ResetFireButtonData() {
    if (!FPSInputData::ButtonAutoFireDown && fireCtrl) {
        fireCtrl->SetPosition(m_RootStartPos);
    }
}

void TouchPad::UpdateUI(bool canAutoFire, bool savedAutoFire) {
    if (!fireRect) {
        return;
    }
    FPSInputData::SetButtonState(ButtonInputType::AutoFire, canAutoFire && savedAutoFire);
    fireRect->gameObject()->SetActive(!FPSInputData::ButtonAutoFireDown);
}

} // namespace game
