#pragma once

#include <string_view>

#include "weapons/firearm/BurstFire.h"
#include "weapons/firearm/FPSShooterWeapon.h"

namespace game {

// The carried gatling: while Fire is held its barrels wind up (eased quadratically) and it may
// fire only once the spin reaches `fireSpeed`; released, they wind down.
class FPSShooterWeaponGatling : public FPSShooterWeapon {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponGatling";

    engine::Ref<engine::Transform> rotateRoot; // the spinning barrels
    float rotateSpeed = 400.0f;                // degrees per second per unit of spin
    GatlingSpin spin;

    void UpdateData(FPSShooterWeaponType weapon, const std::string& killerName) override;
    bool IsValidShotTime() const override;

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        using engine::Field;
        using S = FPSShooterWeaponGatling;
        return std::tuple_cat(FPSShooterWeapon::Fields(),
                              std::tuple{Field<&S::rotateRoot>("rotateRoot"),
                                         Field<&S::rotateSpeed>("rotateSpeed"), Field<&S::spin>("spin")});
    }

protected:
    // The barrels turn about this local axis.
    virtual engine::Vector3 SpinAxis() const { return engine::Vector3::up(); }
};

} // namespace game
