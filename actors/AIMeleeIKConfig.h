#pragma once

#include "data/enums/AIWeaponType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The local pose of a body's melee-weapon parent for one weapon type (authored on the body).
struct AIMeleeIKConfig {
    AIWeaponType weaponType = AIWeaponType::None;
    engine::Vector3 position;
    engine::Vector3 rotate; // Euler angles
    engine::Vector3 scale = engine::Vector3::one();

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AIMeleeIKConfig::weaponType>("weaponType"),
                          engine::Field<&AIMeleeIKConfig::position>("position"),
                          engine::Field<&AIMeleeIKConfig::rotate>("rotate"),
                          engine::Field<&AIMeleeIKConfig::scale>("scale")};
    }
};

} // namespace game
