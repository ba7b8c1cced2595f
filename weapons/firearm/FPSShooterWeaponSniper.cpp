/*
 * Ties the scope to the attack: a press opens it, a shot may close it, and the bolt-cycle event
 * may open it again. The scope object decides each change, and this code then refreshes the
 * display and reports the action's end. Without a scope the rifle does not fire at all.
 */
#include "weapons/firearm/FPSShooterWeaponSniper.h"

#include "weapons/firearm/WeaponAnimatorStates.h"

namespace game {

namespace {

bool AimFireMode(FPSFireInputMode mode) {
    return mode == FPSFireInputMode::TouchUp || mode == FPSFireInputMode::TouchAndAim ||
           mode == FPSFireInputMode::TouchAndAimCloseScope;
}

} // namespace

bool FPSShooterWeaponSniper::IsAction() const {
    return IsScopeBusy() || isReload || !InAnimatorState(weapon_states::AimState);
}

void FPSShooterWeaponSniper::DoAction() {
    if (!scope || !scope->Toggle()) {
        return;
    }
    ShowScope();
    ActionEnd(fPSWeaponSpecialType);
}

void FPSShooterWeaponSniper::CancelScope() {
    if (!scopeUI || !IsScopeOpen()) {
        return;
    }
    FPSScopedShooterWeapon::CancelScope();
    ActionEnd(fPSWeaponSpecialType);
}

void FPSShooterWeaponSniper::AttackBegin() {
    // A press that the phase refuses neither opens the scope nor reaches the listener.
    if (!attackPhase.Begin()) {
        return;
    }
    if (!IsScopeOpen()) {
        DoAction();
    }
    if (onAttackBegin) {
        onAttackBegin();
    }
}

void FPSShooterWeaponSniper::AttackEnd() {
    if (!attackPhase.End()) {
        return;
    }
    if (AimFireMode(fireMode) && !scopeSettings.shotAndCloseScope && scope) {
        CancelScope();
        // The scope is closed on release but remembered as open, which overrides whatever closing
        // it recorded.
        scope->SetLastIsOpenScope(true);
    }
    if (onAttackEnd) {
        onAttackEnd();
    }
}

void FPSShooterWeaponSniper::CancelAttack() {
    // Cancel comes first in the condition, so the phase ends in every fire mode, though only
    // TouchUp closes the scope.
    if (attackPhase.Cancel() && fireMode == FPSFireInputMode::TouchUp) {
        CancelScope();
    }
}

void FPSShooterWeaponSniper::Shoot() {
    if (scope && scope->CanShoot()) {
        FPSShooterWeapon::Shoot();
    }
}

void FPSShooterWeaponSniper::HandleShot() {
    FPSShooterWeapon::HandleShot();
    if (!scope) {
        return;
    }
    // AfterShot may leave the scope as it was, so the state is compared before and after, and
    // listeners hear only of a real change.
    const bool wasOpen = scope->IsOpen();
    scope->AfterShot(fireMode);
    if (wasOpen && !scope->IsOpen()) {
        ShowScope();
        ActionEnd(fPSWeaponSpecialType);
    }
}

void FPSShooterWeaponSniper::ShotEndAndOpenScope() {
    if (!scope) {
        return;
    }
    const bool wasOpen = scope->IsOpen();
    scope->ShotEndAndOpenScope(fireMode, !HasAmmo());
    if (!wasOpen && scope->IsOpen()) {
        ShowScope();
        ActionEnd(fPSWeaponSpecialType);
    }
}

} // namespace game
