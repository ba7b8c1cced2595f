#pragma once

#include "platform/engine/math/Vector3.h"

#include <algorithm>
#include <cstdint>

namespace game {

// The aim assist's parameters and the lock every lockable target shares; the player's battle
// data holds the one instance.
struct AutoLockData {
    int32_t AutoLockFOV = 50;          // full cone, degrees
    float AutoLockRecoverSpeed = 4.0f; // view smoothing while locked, per s
    float AutoLockDistanceMin = 3.0f;  // metres
    float AutoLockduration = 0.1f;     // least seconds between two tests of one target
    float AutoLockdelay = 0.3f;        // seconds without a hand turn or target aim before a test
    bool AutoLockActive = false;
    float AutoLockDistanceMax = 100.0f;   // metres
    engine::Vector3 AutoLockRotateAngles; // Euler degrees the view turns to while locked

    void ResetData(bool resetActive) {
        if (resetActive) {
            AutoLockActive = false;
        }
        AutoLockDistanceMax = 100.0f;
    }
    void UpdateMaxDistance(float maxDistance) {
        AutoLockDistanceMax = std::max(maxDistance, AutoLockDistanceMin);
    }
};

} // namespace game
