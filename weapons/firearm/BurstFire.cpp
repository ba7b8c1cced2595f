/*
 * Keeps the timing of burst rifles and gatlings as plain state advanced by the caller's frame
 * time.
 */
#include "weapons/firearm/BurstFire.h"

#include <algorithm>

namespace game {

BurstFireTimes::BurstFireTimes(float normalFireTime, float burstFireTime)
    : normalFireTime(normalFireTime), burstFireTime(burstFireTime) {}

void BurstFireTimes::SetSpeedDivisor(float value) {
    // Zero or less falls back to 1, so the intervals stay finite and positive ones stay positive.
    divisor = value > 0.0f ? value : 1.0f;
}

void BurstSequence::Start() {
    shooted = true;
    currentTime = 0.0f;
    threeAmmoIndex = 1;
}

bool BurstSequence::Step(float frameTime) {
    if (!shooted) {
        return false;
    }
    if (threeAmmoIndex > 2) {
        shooted = false;
        return false;
    }
    // With a 0.1 s interval and 0.04 s frames, three steps count to 0.12 and the fourth fires; the
    // excess is dropped.
    if (currentTime < roundInterval) {
        currentTime += frameTime;
        return false;
    }
    threeAmmoIndex += 1;
    currentTime = 0.0f;
    return true;
}

void GatlingSpin::Step(float frameTime, bool pressed) {
    float target = pressed ? 1.0f : 0.0f;
    speedDt += (target - speedDt) * frameTime * (pressed ? inSpeed : outSpeed);
    float t = std::clamp(speedDt, 0.0f, 1.0f);
    // At t = 0.5 the factor is 0.25 while held and 0.75 after release.
    float eased = pressed ? t * t : 1.0f - (1.0f - t) * (1.0f - t);
    speed = maxSpeed * eased;
}

} // namespace game
