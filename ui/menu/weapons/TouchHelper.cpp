/*
 * Turns a model in fixed steps by the signed speed tempSpeed, which the first touch changes and
 * which eases back to idle when no finger is down. Awake records the pose that ResetPose restores,
 * and OnEnable starts again from the idle speed.
 */
#include "ui/menu/weapons/TouchHelper.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Mathf.h"

namespace game {

void TouchHelper::Awake() {
    tempSpeed = static_cast<float>(autoAddSpeed);
    initPos = transform()->localPosition();
    initRot = transform()->localRotation();
    initScale = transform()->localScale();
}

void TouchHelper::OnEnable() {
    tempSpeed = static_cast<float>(autoAddSpeed);
}

void TouchHelper::FixedUpdate() {
    if (!canRotate) {
        return;
    }
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        const engine::Touch& touch = touches.front();
        if (touch.phase == engine::TouchPhase::Moved) {
            if (touch.deltaPosition.x > 0.0f) {
                touchDiversion = -1.0f;
                tempSpeed = tempSpeed < maxSpeed ? tempSpeed + 10.0f : maxSpeed;
            } else if (touch.deltaPosition.x < 0.0f) {
                touchDiversion = 1.0f;
                // A drag against the spin passes through zero instead of jumping: from 8, leftward
                // steps give -2, then -12.
                tempSpeed = tempSpeed > -maxSpeed ? tempSpeed - 10.0f : -maxSpeed;
            }
            Turn();
        }
        if (touch.phase == engine::TouchPhase::Stationary) {
            tempSpeed = engine::Mathf::MoveTowards(tempSpeed, 0.0f, 1.0f);
            Turn();
        }
        // While a finger is down the idle easing below is not reached; in a phase other than Moved
        // or Stationary the model does not turn.
        return;
    }
    if (touchDiversion != 0.0f) {
        const float idle = static_cast<float>(autoAddSpeed);
        // With autoAddSpeed 8, a spin of 130 after a rightward drag falls by 1 a step to 8; after
        // a leftward drag the goal is -8.
        tempSpeed = engine::Mathf::MoveTowards(tempSpeed, touchDiversion < 0.0f ? idle : -idle, 1.0f);
    }
    Turn();
}

void TouchHelper::ResetPose() {
    transform()->SetLocalPosition(initPos);
    transform()->SetLocalRotation(initRot);
    transform()->SetLocalScale(initScale);
}

void TouchHelper::Turn() {
    transform()->Rotate(engine::Vector3::up(), -engine::Time::fixedDeltaTime() * tempSpeed,
                        engine::Space::World);
}

} // namespace game
