#pragma once

#include "platform/engine/math/Vector2.h"

#include <cstdint>

namespace game {

class LocalData;

// The saved settings the input record takes at each reset; the switches default as a new save's.
struct FPSInputSettings {
    float rotateSpeed = 1.0f;
    float sniperSpeed = 1.0f;
    float fireRotateSpeed = 1.0f;
    bool autoFire = false;
    bool autoLock = true;

    static FPSInputSettings From(const LocalData& saved);
};

// Addresses the button flags of FPSInputData.
enum class ButtonInputType : int32_t {
    Fire = 0,
    AutoFire = 1,
    Crouch = 2,
    AutoLock = 3,
};

// The player's input of this frame, for the whole process: the touch overlay writes it, the
// movement controller, the look and the weapon manager read it.
class FPSInputData {
public:
    // movement stick, -1..1 on each axis
    static inline float MovementX = 0.0f;
    static inline float MovementY = 0.0f;
    // look drag of this frame (x yaw, y pitch), already scaled by the look speeds and the density
    static inline engine::Vector2 RotationXY;

    // look speeds from the saved settings
    static inline float AttackRotateSpeed = 1.0f;
    static inline float RotateSpeed = 1.0f;
    static inline float SniperRotateSpeed = 1.0f;

    // buttons
    static inline bool ButtonFireDown = false;
    static inline bool ButtonAutoFireDown = true;
    static inline bool ButtonCrouchDown = false;
    static inline bool ButtonAutoLockDown = false;

    // Sets or reads the flag a button type addresses; any other value does nothing (reads false).
    static void SetButtonState(ButtonInputType type, bool isDown);
    static bool GetButtonDown(ButtonInputType type);

    // Movement and drag to 0, fire and crouch up; the speeds and the auto-fire and aim-assist
    // switches from the saved settings.
    static void ResetData(const FPSInputSettings& saved);
    // The same with the run's saved game (the defaults without one).
    static void ResetData();
};

} // namespace game
