/*
 * Changes the scope first and then brings the display, crosshair and button icon into line with
 * its new state.
 */
#include "weapons/firearm/FPSShooterWeaponWithScope.h"

namespace game {

void FPSShooterWeaponWithScope::DoAction() {
    if (!scope || !scope->Toggle()) {
        return;
    }
    ShowScope();
    if (showAimPoint) {
        showAimPoint(!scope->IsOpen());
    }
    fPSWeaponSpecialType =
        scope->IsOpen() ? FPSWeaponSpecialType::Cancel_2XScope : FPSWeaponSpecialType::_2XScope;
    ActionEnd(fPSWeaponSpecialType);
}

void FPSShooterWeaponWithScope::CancelScope() {
    // Without this check, cancelling a closed scope would still send both icon notifications
    // below.
    if (!scopeUI || !IsScopeOpen()) {
        return;
    }
    FPSScopedShooterWeapon::CancelScope();
    if (showAimPoint) {
        showAimPoint(true);
    }
    // The icon listener hears the type the rifle had, then the closed scope's.
    ActionEnd(fPSWeaponSpecialType);
    fPSWeaponSpecialType = FPSWeaponSpecialType::_2XScope;
    ActionEnd(fPSWeaponSpecialType);
}

} // namespace game
