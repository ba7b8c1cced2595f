/*
 * Does the round counting for clip and reserve, with negative inputs to Fill, AddReserve and
 * SetRocketAmmo treated as zero.
 */
#include "weapons/firearm/FirearmAmmo.h"

#include <algorithm>

namespace game {

void FirearmAmmo::Fill(int32_t clipRounds, int32_t clipCount) {
    clipSize = std::max(0, clipRounds);
    ammo = clipSize;
    totalAmmo = totalAmmoDefault = clipSize * std::max(0, clipCount);
}

bool FirearmAmmo::UseAmmo(int32_t count) {
    if (ammo <= 0) {
        return false;
    }
    ammo = std::max(0, ammo - count);
    return ammo == 0;
}

void FirearmAmmo::Reload(bool isInfinityAmmo) {
    int32_t missing = std::max(0, clipSize - ammo);
    // With a clip of 30 holding 20, a reserve of 5 gives 25 and 0, and a reserve of 15 gives 30
    // and 5. Infinite ammo has no effect in this branch.
    if (totalAmmo < clipSize) {
        if (totalAmmo < missing) {
            ammo += totalAmmo;
            totalAmmo = 0;
        } else {
            totalAmmo -= missing;
            ammo = clipSize;
        }
        return;
    }
    if (!isInfinityAmmo) {
        totalAmmo -= missing;
    }
    ammo = clipSize;
}

bool FirearmAmmo::LoadShell(bool isInfinityAmmo) {
    if (ammo < clipSize && (totalAmmo > 0 || isInfinityAmmo)) {
        ammo += 1;
        if (!isInfinityAmmo) {
            totalAmmo -= 1;
        }
    }
    return totalAmmo <= 0 || ammo >= clipSize;
}

void FirearmAmmo::AddReserve(int32_t rounds) {
    totalAmmo += std::max(0, rounds);
}

void SetRocketAmmo(FirearmAmmo& ammo, int32_t propCount) {
    int32_t count = std::max(0, propCount);
    // For a clip of 1, three props give one loaded and two in reserve.
    ammo.totalAmmo = ammo.totalAmmoDefault = std::max(0, count - ammo.clipSize);
    ammo.ammo = ammo.totalAmmo == 0 ? count : ammo.clipSize;
}

} // namespace game
