/*
 * Advances the barrel spin from the Fire input each frame and turns the barrels by it. The shot
 * gate reads that same spin, so both it and the fire interval must allow a shot.
 */
#include "weapons/firearm/FPSShooterWeaponGatling.h"

#include "data/input/FPSInputData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

void FPSShooterWeaponGatling::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSShooterWeaponGatling::UpdateData(FPSShooterWeaponType weapon, const std::string& killerName) {
    FPSShooterWeapon::UpdateData(weapon, killerName);
    spin.Reset();
}

bool FPSShooterWeaponGatling::IsValidShotTime() const {
    return spin.CanShoot() && fireTimeDt < engine::Time::time();
}

void FPSShooterWeaponGatling::Update() {
    const float frame = engine::Time::deltaTime();
    spin.Step(frame, FPSInputData::GetButtonDown(ButtonInputType::Fire));
    if (spin.Speed() > 0.0f && rotateRoot) {
        // The angle scales with frame time: at spin 1 and rotateSpeed 400, a 0.02 s frame turns 8
        // degrees.
        rotateRoot->SetLocalRotation(
            rotateRoot->localRotation() *
            engine::Quaternion::AngleAxis(frame * spin.Speed() * rotateSpeed, SpinAxis()));
    }
}

} // namespace game
