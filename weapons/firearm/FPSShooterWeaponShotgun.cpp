/*
 * Runs a reload in phases over two flags: isReload alone means the opening or closing phase, both
 * together mean shells are going in, and neither means idle. Animation events move the gun between
 * these phases. A shot fired while shells go in clears both flags and keeps what is loaded.
 */
#include "weapons/firearm/FPSShooterWeaponShotgun.h"

#include "data/config/ConstData.h"
#include "platform/engine/core/Time.h"
#include "weapons/firearm/WeaponAnimatorStates.h"

namespace game {

void FPSShooterWeaponShotgun::UpdateData(FPSShooterWeaponType weapon, const std::string& killerName) {
    FPSShooterWeapon::UpdateData(weapon, killerName);
    shotGunfireTimeDt = 0.0f;
    isSingleReloading = false;
}

void FPSShooterWeaponShotgun::UpdateAnimator(const engine::Ref<engine::Animator>& arm) {
    FPSShooterWeapon::UpdateAnimator(arm);
    UpdateParam();
}

void FPSShooterWeaponShotgun::UpdateParam() {
    FPSShooterWeapon::UpdateParam();
    SetAnimatorParam(ConstData::ReloadSingleSpeed,
                     firearm_math::AnimationSpeed(reloadClipAnimationTime, reloadClipTime));
}

bool FPSShooterWeaponShotgun::IsValidShotTime() const {
    return shotGunfireTimeDt < engine::Time::time();
}

bool FPSShooterWeaponShotgun::CanAttack() const {
    // Mid-reload, a shot needs both the shell phase and at least one round in the clip.
    return (!isReload || (isSingleReloading && HasAmmo())) && IsValidShotTime() && IsAiming();
}

void FPSShooterWeaponShotgun::Shoot() {
    if (!IsValidShotTime()) {
        return;
    }
    if (isReload) {
        if (!isSingleReloading) {
            return; // the reload's first phase cannot be interrupted
        }
        // Clearing isReload also matters for an empty clip, because ReloadAmmo below refuses to
        // start while either flag is set.
        isSingleReloading = isReload = false;
    } else {
        isSingleReloading = false;
    }
    shotGunfireTimeDt =
        engine::Time::time() + firearm_math::ShotInterval(fireTime, pullBlotTime, fireIdleTime);
    sender = transform();
    if (HasAmmo()) {
        UseAmmo(1);
        HandleShot();
    } else {
        ReloadAmmo();
    }
}

void FPSShooterWeaponShotgun::ReloadAmmo() {
    StopCoroutine(delayReloadCor);
    if (rounds.IsClipFull() || isReload || isSingleReloading) {
        return;
    }
    if (rounds.totalAmmo <= 0) {
        EmptyClipEffect();
        return;
    }
    isSingleReloading = false;
    isReload = true;
    TriggerAnimator(ConstData::Reload);
    ReloadClipEffect();
}

void FPSShooterWeaponShotgun::OnSingleReloadEnd() {
    // A late shell event on a full clip adds nothing (LoadShell never passes the clip size).
    if (rounds.LoadShell(isInfinityAmmo)) {
        // isReload stays set until OnShotgunReloadEnd, so CanAttack refuses shots during the
        // closing animation. With 4 of 6 rounds loaded and 10 in reserve, the second shell event
        // gets here.
        isSingleReloading = false;
        TriggerAnimator(ConstData::EndReload);
    }
    ReloadClipEndEffect();
}

void FPSShooterWeaponShotgun::SwitchWeapon() {
    if (isReload) {
        isReload = isSingleReloading = false;
        // Zero lies before the current time, so no old firing interval holds back the next shot.
        shotGunfireTimeDt = 0.0f;
        ResetTrigger(ConstData::Reload);
    }
    StopCoroutine(delayReloadCor);
}

} // namespace game
