#pragma once

#include <cstdint>

#include "data/enums/FPSShooterWeaponType.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A gun lying on the ground (elimination) or a mounted gatling seat.
struct AIDropWeaponData {
    int32_t dropID = 0; // unique per battle
    FPSShooterWeaponType shotWeapon{};
    int32_t currentAmmo = 0;
    int32_t totalAmmo = 0;
    engine::Vector3 pos;
    engine::Vector3 rotation; // Euler angles; used as a facing
};

} // namespace game
