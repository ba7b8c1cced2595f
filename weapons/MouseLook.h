#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerData;

// The player's look: turns the body (yaw) and the camera (pitch) from the frame's drag, within
// limits and smoothed, with the firearms' recoil kick, one-off turns and the aim assist's lock.
// A plain record owned by the movement controller, which calls LookRotation once a frame.
struct MouseLook {
    float XSensitivity = 2.0f; // degrees of yaw per unit of drag
    float YSensitivity = 2.0f; // degrees of pitch per unit of drag
    bool clampVerticalRotation = true;
    bool clampHorizontalRotation = false;
    float verticalMinimumX = -90.0f;
    float verticalMaximumX = 90.0f;
    float horizontalMinimumY = -90.0f;
    float horizontalMaximumY = 90.0f;
    float smoothSpeed = 20.0f; // per s
    float lerpSpeed = 20.0f;   // per s, how fast the smoothing rate returns to smoothSpeed

    engine::Quaternion m_CharacterTargetRot;
    engine::Quaternion m_CameraTargetRot;
    float currentSmoothSpeed = 20.0f;
    bool handleLook = false;
    engine::Vector3 handleVector3;
    engine::Vector2 LookAxis;  // this frame's drag (x yaw, y pitch)
    engine::Vector2 gunOffset; // extra turn of this frame, degrees (x pitch, y yaw)

    void Init(const engine::Transform& character, const engine::Transform& camera);
    // Once a frame: the pending one-off turn, else the normal look; `player` gives the lock and
    // the recoil kick.
    void LookRotation(engine::Transform& character, engine::Transform& camera, PlayerData& player,
                      float deltaTime);
    void SetHandleLook(const engine::Vector3& rot) {
        handleLook = true;
        handleVector3 = rot;
    }

    // limits (degrees)
    void SetRotateClamp(float vMinX, float vMaxX, float vMinY, float vMaxY, bool clampVR, bool clampHR);
    // Pitch limited to -90..90, yaw free; the yaw limits themselves stay.
    void ResetClamp();
    engine::Quaternion ClampRotationAroundXAxis(engine::Quaternion q) const;
    engine::Quaternion ClampRotationAroundYAxis(engine::Quaternion q) const;

private:
    void HandleLook(engine::Transform& character);
    void AutoLook(engine::Transform& character, engine::Transform& camera, PlayerData& player,
                  float deltaTime);
};

} // namespace game
