#pragma once

#include "data/enums/AIWeaponType.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The local pose of a body's melee-weapon parent for one weapon type (authored on the body).
struct AIMeleeIKConfig {
    AIWeaponType weaponType = AIWeaponType::None;
    engine::Vector3 position;
    engine::Vector3 rotate; // Euler angles
    engine::Vector3 scale = engine::Vector3::one();
};

} // namespace game
