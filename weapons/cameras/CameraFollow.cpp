/*
 * Splits following into two rhythms: Update reads the pointer and turns the camera, FixedUpdate
 * moves it toward the target. Awake records the starting height and facing that both rely on, so
 * it has to run before either. Pointer lock is global input state, taken in OnEnable when wanted
 * and given up in OnDisable.
 */
#include "weapons/cameras/CameraFollow.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/system/Log.h"

namespace game {

using engine::Input;
using engine::PointerButton;
using engine::Quaternion;
using engine::Vector3;

namespace {

void LockPointer(bool locked) {
    Input::SetPointerLocked(locked);
    Input::SetPointerVisible(!locked);
}

} // namespace

void CameraFollow::Awake() {
    heightOffset = transform()->localPosition().y;
    start = transform()->localRotation();
    wanted = start;
    if (followPlayerDefault) {
        if (auto player = engine::GameObject::FindWithTag("Player")) {
            target = player->transform();
        }
    }
}

void CameraFollow::OnEnable() {
    LockPointer(cursorLocked);
}

void CameraFollow::OnDisable() {
    LockPointer(false);
}

void CameraFollow::Update() {
    const bool turning = Input::GetPointerButton(PointerButton::Secondary);
    if (forceStartRotation && !turning) {
        transform()->SetLocalRotation(Quaternion::Slerp(transform()->localRotation(), start,
                                                        forceStartRotationSpeed * engine::Time::deltaTime()));
    }
    if (turning) {
        rotate();
    }
    // Asks for the lock again after each primary click, which restores it if it was lost since
    // OnEnable.
    if (cursorLocked && Input::GetPointerButtonUp(PointerButton::Primary)) {
        LockPointer(true);
    }
}

void CameraFollow::rotate() {
    // While the game is paused the pointer's movement is dropped, so it does not pile up in yaw.
    if (engine::Time::timeScale() < engine::Mathf::Epsilon) {
        return;
    }
    yaw += Input::GetAxis("Mouse X") * turnSpeed;
    wanted = Quaternion::Euler(0.0f, yaw, 0.0f);
    if (rotationSmooting > 0.0f) {
        transform()->SetLocalRotation(Quaternion::Slerp(transform()->localRotation(), wanted,
                                                        rotationSmooting * engine::Time::deltaTime()));
    } else {
        transform()->SetLocalRotation(wanted);
    }
}

void CameraFollow::FixedUpdate() {
    if (!target) {
        engine::Log::Game(engine::LogLevel::Error, "ameraFollow:  NO TARGET FOUND");
        return;
    }
    const Vector3 at = target->position();
    // Each step closes a fixed share of the remaining gap: at followSpeed 1 the fraction is 0.01,
    // so a gap of 10 shrinks by 0.1, then by 0.099, easing in rather than moving at constant
    // speed.
    const Vector3 wantedPosition(at.x, at.y + heightOffset, at.z);
    // Lerp clamps the fraction to 0..1.
    transform()->SetPosition(Vector3::Lerp(transform()->position(), wantedPosition, followSpeed / 100.0f));
}

} // namespace game
