#pragma once

#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A weapon object's authored pose on the arms: the pose the arm carrier takes while it is held,
// and the weapon's own local pose under its mount. Euler angles in degrees.
class FPSWeaponEquipOffset : public engine::Component {
public:
    static constexpr std::string_view typeName = "FPSWeaponEquipOffset";

    engine::Vector3 offsetPosition;
    engine::Vector3 offsetRotation;
    engine::Vector3 offsetScale = engine::Vector3::one();
    engine::Vector3 localPos;
    engine::Vector3 localRotate;
    engine::Vector3 localScale = engine::Vector3::one();

    static constexpr auto Fields() {
        using engine::Field;
        using O = FPSWeaponEquipOffset;
        return std::tuple{
            Field<&O::offsetPosition>("offsetPosition"), Field<&O::offsetRotation>("offsetRotation"),
            Field<&O::offsetScale>("offsetScale"),       Field<&O::localPos>("localPos"),
            Field<&O::localRotate>("localRotate"),       Field<&O::localScale>("localScale")};
    }
};

} // namespace game
