#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "weapons/firearm/FPSShooterWeapon.h"

namespace game {

// On an animated model (the arms): its "Shot", "AttackBegin" and "AttackEnd" animation events
// reach the firearm it is given.
class FPSShotDirectionControl : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSShotDirectionControl";

    engine::Ref<FPSShooterWeapon> shooterWeapon; // handed over by the firearm

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FPSShotDirectionControl::shooterWeapon, engine::FieldUse::RunTime>(
            "shooterWeapon")};
    }

    void Shot() {
        if (shooterWeapon) {
            shooterWeapon->WeaponShoot();
        }
    }
    void AttackBegin() {
        if (shooterWeapon) {
            shooterWeapon->AttackBegin();
        }
    }
    void AttackEnd() {
        if (shooterWeapon) {
            shooterWeapon->AttackEnd();
        }
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
