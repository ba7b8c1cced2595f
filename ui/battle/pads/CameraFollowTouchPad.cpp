/*
 * Turns finger movement over the pad into the two static axes of the spectator camera. A press
 * sets the dragging flag, and while it is set each update overwrites both axes. Release, enabling
 * and disabling zero them, because static values would otherwise keep the last movement after the
 * finger or the pad is gone.
 */
#include "ui/battle/pads/CameraFollowTouchPad.h"

#include "core/framework/events/vp_GlobalEvent.h"
#include "ui/battle/pads/PadTouches.h"
#include "weapons/CameraFollowWithCollision.h"

namespace game {

void CameraFollowTouchPad::Awake() {
    _rectTrans = engine::RectTransform::Of(gameObject());
}

void CameraFollowTouchPad::OnEnable() {
    if (switchNextBtn) {
        switchNextBtn->onClick.AddListener(this, &CameraFollowTouchPad::SwitchNext);
    }
    ResetData();
}

void CameraFollowTouchPad::OnDisable() {
    if (switchNextBtn) {
        // Pairs with OnEnable, so switching the pad off and on does not stack listeners.
        switchNextBtn->onClick.RemoveListener(this, &CameraFollowTouchPad::SwitchNext);
    }
    ResetData();
}

void CameraFollowTouchPad::SwitchNext() {
    vp_GlobalEvent<>::Send(SwitchNextEvent);
}

void CameraFollowTouchPad::ResetData() {
    isDragging = false;
    CameraFollowWithCollision::HorizontalAxis = 0.0f;
    CameraFollowWithCollision::VerticalAxis = 0.0f;
}

void CameraFollowTouchPad::Update() {
    if (!isDragging || !_rectTrans) {
        return;
    }
    const engine::Vector2 movement = LastTouchMovement(*_rectTrans);
    CameraFollowWithCollision::HorizontalAxis = movement.x;
    // The sign is turned: a movement of y = 5 gives -5.
    CameraFollowWithCollision::VerticalAxis = -movement.y;
}

void CameraFollowTouchPad::OnPointerDown(engine::PointerEventData& data) {
    (void)data;
    isDragging = true;
}

void CameraFollowTouchPad::OnPointerUp(engine::PointerEventData& data) {
    (void)data;
    ResetData();
}

} // namespace game
