#pragma once

#include <string_view>

#include "weapons/firearm/FPSScopedShooterWeapon.h"

namespace game {

// A bolt-action rifle whose scope opens on press: it fires only once the scope is fully open
// (zoom done and a short wait), closes the scope after a shot and reopens it after the bolt
// cycle (the "ShotEndAndOpenScope" animation event) when it was open before.
class FPSShooterWeaponSniper : public FPSScopedShooterWeapon {
public:
    static constexpr std::string_view typeName = "FPSShooterWeaponSniper";

    bool IsAction() const override;
    void AttackBegin() override;
    void AttackEnd() override;
    void CancelAttack() override;
    void DoAction() override;
    // Animation event after the bolt cycle.
    void ShotEndAndOpenScope();

protected:
    void Shoot() override;
    void HandleShot() override;
    void CancelScope() override;
};

} // namespace game
