/*
 * Switches a rifle between single shots and bursts, keeping fireTime in step with the mode.
 * WeaponShoot fires the first round and starts the sequence; Update fires the later ones as the
 * sequence falls due. Both go through Shoot, while ShotEffect picks the sound by mode and round.
 */
#include "weapons/firearm/FPSShooterWeaponMultipleShot.h"

#include "core/framework/audio/AudioManager.h"
#include "platform/engine/core/Time.h"

namespace game {

void FPSShooterWeaponMultipleShot::UpdateData(FPSShooterWeaponType weapon, const std::string& killerName) {
    FPSShooterWeapon::UpdateData(weapon, killerName);
    times = BurstFireTimes(definitionFireTime, threeAmmoModeSingleShotFireTime);
    burst = BurstSequence(threeAmmoFireTime);
    SetThreeAmmoShot(false);
}

void FPSShooterWeaponMultipleShot::UpdateShotSpeed(bool updateParam) {
    if (configData == nullptr) {
        return;
    }
    times.SetSpeedDivisor(FireTimeDivisor());
    fireTime = times.FireTime();
    if (updateParam) {
        UpdateParam();
    }
}

void FPSShooterWeaponMultipleShot::SetThreeAmmoShot(bool value) {
    // A weapon without the burst mode stays on single shots whatever is asked, so DoAction then
    // reports CancelThreeAmmoMode.
    times.SetBurst(value && canThreeAmmoMode);
    fireTime = times.FireTime();
}

void FPSShooterWeaponMultipleShot::DoAction() {
    SetThreeAmmoShot(!IsThreeAmmoShot());
    fPSWeaponSpecialType =
        IsThreeAmmoShot() ? FPSWeaponSpecialType::ThreeAmmoMode : FPSWeaponSpecialType::CancelThreeAmmoMode;
    if (onActionEnd) {
        onActionEnd(fPSWeaponSpecialType);
    }
}

void FPSShooterWeaponMultipleShot::WeaponShoot() {
    if (IsThreeAmmoShot()) {
        // Starts the sequence before the shot because ShotEffect reads the round number to decide
        // on the burst sound.
        burst.Start();
    }
    Shoot();
}

void FPSShooterWeaponMultipleShot::Update() {
    // Rounds 2 and 3 of a running burst, each a full shot outside the attack gate.
    if (IsThreeAmmoShot() && burst.Step(engine::Time::deltaTime())) {
        Shoot();
    }
}

void FPSShooterWeaponMultipleShot::ShotEffect(const engine::Vector3& aimPosition) {
    (void)aimPosition;
    StartEmitters();
    SetRecoil();
    if (!IsThreeAmmoShot()) {
        if (fireClip) {
            AudioManager::Instance()->PlayClipForce(fireClip, AudioManager::AUDIO_BGM_MUSK, false, 1.0f);
        }
    } else if (burst.Round() <= 1 && multfireClip) {
        // The clip covers the whole burst, so rounds 2 and 3 stay silent but still flash, recoil
        // and call onShot.
        AudioManager::Instance()->PlayClipForce(multfireClip, AudioManager::AUDIO_BGM_MUSK, false, 1.0f);
    }
    if (onShot) {
        onShot();
    }
}

} // namespace game
