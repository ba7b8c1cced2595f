/*
 * Turns drag, recoil and aim lock into body and camera rotations. LookRotation either applies a
 * pending one-off turn or runs AutoLook, which updates two target rotations, limits them and
 * blends the transforms toward them. The targets persist between frames, so Init must copy the
 * present pose before the first look, or the blend would pull the view toward stale targets.
 */
#include "weapons/MouseLook.h"

#include "battle/BattleData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace game {

using engine::Mathf;
using engine::Quaternion;

namespace {

// A rotation's angle about one axis, limited: the component over w is tan(angle / 2).
float ClampAxis(float component, float minimum, float maximum) {
    // With limits of -45 to 45, a component of 1 means 90 degrees; it is cut to 45 and returned as
    // tan(22.5 degrees), about 0.414.
    float angle = 2.0f * Mathf::Rad2Deg * std::atan(component);
    angle = Mathf::Clamp(angle, minimum, maximum);
    return std::tan(0.5f * Mathf::Deg2Rad * angle);
}

// Scaling a quaternion keeps its rotation, and with w at 1 each component can be read as the
// tangent ClampAxis expects.
Quaternion DividedByW(Quaternion q) {
    return {q.x / q.w, q.y / q.w, q.z / q.w, 1.0f};
}

} // namespace

void MouseLook::Init(const engine::Transform& character, const engine::Transform& camera) {
    m_CharacterTargetRot = character.localRotation();
    m_CameraTargetRot = camera.localRotation();
    handleLook = false;
    currentSmoothSpeed = smoothSpeed;
}

void MouseLook::LookRotation(engine::Transform& character, engine::Transform& camera, PlayerData& player,
                             float deltaTime) {
    if (handleLook) {
        HandleLook(character);
    } else {
        AutoLook(character, camera, player, deltaTime);
    }
}

void MouseLook::HandleLook(engine::Transform& character) {
    character.SetRotation(Quaternion::LookRotation(handleVector3));
    // The turn is set in world space, but the blend works on local rotations. Without this copy
    // the next frame would swing the body back to its old target.
    m_CharacterTargetRot = character.localRotation();
    handleLook = false;
}

void MouseLook::AutoLook(engine::Transform& character, engine::Transform& camera, PlayerData& player,
                         float deltaTime) {
    const AutoLockData& lock = player.AutoLockData_;
    if (lock.AutoLockActive) {
        // The lock replaces the targets, so drag and gunOffset have no effect while it is active.
        // Once it ends, drag continues from the locked angles.
        m_CharacterTargetRot = Quaternion::Euler(0.0f, lock.AutoLockRotateAngles.y, 0.0f);
        m_CameraTargetRot = Quaternion::Euler(lock.AutoLockRotateAngles.x, 0.0f, 0.0f);
        currentSmoothSpeed = lock.AutoLockRecoverSpeed;
    } else {
        // Turns add up on the target: a drag of 3 at sensitivity 2 with a gunOffset.y of 1 adds 7
        // degrees of yaw.
        m_CharacterTargetRot *= Quaternion::Euler(0.0f, LookAxis.x * XSensitivity + gunOffset.y, 0.0f);
        m_CameraTargetRot *= Quaternion::Euler(gunOffset.x - LookAxis.y * YSensitivity, 0.0f, 0.0f);
        // After a lock or kick the rate returns gradually: from 5 to 20 at a lerpSpeed of 20 takes
        // 0.75 s.
        currentSmoothSpeed = Mathf::MoveTowards(currentSmoothSpeed, smoothSpeed, deltaTime * lerpSpeed);
    }
    if (clampVerticalRotation) {
        m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot);
    }
    if (clampHorizontalRotation) {
        m_CharacterTargetRot = ClampRotationAroundYAxis(m_CharacterTargetRot);
    }
    if (player.CameraFireOffsetAble) {
        // The kick turns the view at once; the blend below brings it back at the recover rate.
        player.CameraFireOffsetAble = false;
        currentSmoothSpeed = player.CameraFireRecoverSpeed;
        // Only the camera moves, not its target, which is why the blend can undo the kick.
        camera.SetLocalRotation(camera.localRotation() * Quaternion::Euler(-player.CameraFireOffsetVer,
                                                                           player.CameraFireOffsetHor, 0.0f));
    }
    float t = currentSmoothSpeed * deltaTime;
    character.SetLocalRotation(Quaternion::Slerp(character.localRotation(), m_CharacterTargetRot, t));
    camera.SetLocalRotation(Quaternion::Slerp(camera.localRotation(), m_CameraTargetRot, t));
}

void MouseLook::SetRotateClamp(float vMinX, float vMaxX, float vMinY, float vMaxY, bool clampVR,
                               bool clampHR) {
    verticalMinimumX = vMinX;
    verticalMaximumX = vMaxX;
    horizontalMinimumY = vMinY;
    horizontalMaximumY = vMaxY;
    clampVerticalRotation = clampVR;
    clampHorizontalRotation = clampHR;
}

void MouseLook::ResetClamp() {
    verticalMinimumX = -90.0f;
    verticalMaximumX = 90.0f;
    clampVerticalRotation = true;
    clampHorizontalRotation = false;
}

Quaternion MouseLook::ClampRotationAroundXAxis(Quaternion q) const {
    q = DividedByW(q);
    q.x = ClampAxis(q.x, verticalMinimumX, verticalMaximumX);
    // Setting w to 1 changed the length, so the result is brought back to unit length.
    return q.normalized();
}

Quaternion MouseLook::ClampRotationAroundYAxis(Quaternion q) const {
    q = DividedByW(q);
    q.y = ClampAxis(q.y, horizontalMinimumY, horizontalMaximumY);
    return q.normalized();
}

} // namespace game
