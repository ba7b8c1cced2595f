/*
 * Adds a scope to the firearm. SetCameras builds the scope from the world camera's field of view,
 * Update steps a running zoom, and ShowScope spreads the open or closed state to the overlay,
 * cameras, spread and battle flag. Closing goes through CancelScope, which the reload, switch,
 * reset and disable paths share.
 */
#include "weapons/firearm/FPSScopedShooterWeapon.h"

#include "battle/BattleData.h"
#include "core/framework/audio/AudioManager.h"
#include "platform/engine/core/Time.h"

namespace game {

void FPSScopedShooterWeapon::Awake() {
    FPSShooterWeapon::Awake();
    if (scopeUI) {
        scopeUI->SetActive(false);
    }
    // Gives the closed-scope spread until SetCameras creates the scope.
    dispersion = scopeSettings.scopeCloseDispersion;
}

void FPSScopedShooterWeapon::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map); // the firearm's links come with the list
}

void FPSScopedShooterWeapon::SetCameras(const engine::Ref<engine::Camera>& world,
                                        const engine::Ref<engine::Camera>& arm) {
    FPSShooterWeapon::SetCameras(world, arm);
    weaponCamera = arm;
    scope.emplace(scopeSettings, world ? world->fieldOfView : 60.0f);
    dispersion = scope->Dispersion();
}

void FPSScopedShooterWeapon::Update() {
    // Also covers the time before the scope exists, since IsScopeBusy answers false for an empty
    // one; the dereference below relies on that.
    if (!IsScopeBusy()) {
        return;
    }
    scope->Step(engine::Time::deltaTime());
    if (worldCamera) {
        worldCamera->fieldOfView = scope->Fov();
    }
}

bool FPSScopedShooterWeapon::CanAttack() const {
    // A shot has to wait until a running zoom has ended.
    return !isReload && IsAiming() && !IsScopeBusy() && IsValidShotTime();
}

void FPSScopedShooterWeapon::ShowScope() {
    // Needs an existing scope, so callers must check for one first.
    const bool open = scope->IsOpen();
    dispersion = scope->Dispersion();
    if (scopeUI) {
        scopeUI->SetActive(open);
    }
    if (weaponCamera) {
        weaponCamera->SetEnabled(!open);
    }
    if (worldCamera) {
        worldCamera->fieldOfView = scope->Fov();
    }
    BattleData::Player.IsOpenScope = open;
    if (scopeClip) {
        AudioManager::Instance()->PlayClip(scopeClip, AudioManager::AUDIO_FX_MUSK, false, 1.0f);
    }
}

void FPSScopedShooterWeapon::CancelScope() {
    // IsScopeOpen is false without a scope, so disabling the weapon before it has cameras does
    // nothing here, and repeated calls do not replay the sound.
    if (!scopeUI || !IsScopeOpen()) {
        return;
    }
    scope->Close();
    ShowScope();
}

void FPSScopedShooterWeapon::ReloadAmmo() {
    if (rounds.IsClipFull() || isReload) {
        return;
    }
    if (rounds.totalAmmo <= 0) {
        EmptyClipEffect();
        return;
    }
    // Follows the refusals above, so a full clip or an empty reserve leaves the scope open.
    CancelScope();
    AttackEnd();
    if (scope) {
        scope->SetLastIsOpenScope(false); // a reload forgets the scope: it does not reopen
    }
    isReload = true;
    StartReload();
}

void FPSScopedShooterWeapon::SwitchWeapon() {
    FPSShooterWeapon::SwitchWeapon();
    CancelScope();
}

} // namespace game
