/*
 * Keeps one flag for whether the silencer is on, and picks the muzzle, projectile damage, recoil
 * and sound from it. DoAction flips the flag as soon as the button is used, while the model waits
 * for the animation events, so the two can differ briefly. Parameter updates and weapon switches
 * bring the muzzle back in line with the flag and clear pending triggers.
 */
#include "weapons/firearm/FPSShooterWeaponSilencer.h"

#include "battle/BattleData.h"
#include "data/config/ConstData.h"
#include "weapons/firearm/WeaponAnimatorStates.h"
#include "weapons/projectile/FPSBullet.h"

namespace game {

void FPSShooterWeaponSilencer::Awake() {
    FPSShooterWeapon::Awake();
    ShowSilencer(true);
    isEquipSliencer = true;
    // Comes after the flag is set, because the muzzle is chosen from it.
    UpdateSilencerMuzzle();
}

void FPSShooterWeaponSilencer::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSShooterWeaponSilencer::UpdateSilencerMuzzle() {
    // Without a silencer muzzle assigned, the ordinary one serves in both states.
    UpdateMuzzle(isEquipSliencer && silencerMuzzle ? silencerMuzzle : muzzleCustomTrans);
    if (shotEffFxTrans && shotMuzzleTrans) {
        shotEffFxTrans->SetPosition(shotMuzzleTrans->position());
    }
}

void FPSShooterWeaponSilencer::ShowSilencer(bool shown) {
    if (sliencerRender) {
        sliencerRender->SetActive(shown);
    }
}

void FPSShooterWeaponSilencer::ResetSilencerTriggers() {
    ResetTrigger(ConstData::UninstallSilencer);
    ResetTrigger(ConstData::InstallSilencer);
}

void FPSShooterWeaponSilencer::UpdateParam() {
    using firearm_math::AnimationSpeed;
    FPSShooterWeapon::UpdateParam();
    SetAnimatorParam(ConstData::InstallSilencerSpeed,
                     AnimationSpeed(installSliencerAnimatorTime, installSliencerTime));
    SetAnimatorParam(ConstData::UninstallSilencerSpeed,
                     AnimationSpeed(uninstallSliencerAnimatorTime, uninstallSliencerTime));
    UpdateSilencerMuzzle();
    if (isEquipSliencer) {
        // A switch can cut the install animation short before its event shows the model, so an
        // equipped silencer is shown here directly.
        ShowSilencer(true);
    }
    ResetSilencerTriggers();
}

bool FPSShooterWeaponSilencer::IsAiming() const {
    using namespace weapon_states;
    // Lists the states that block aiming, whereas IsAction lists the free ones. A state in neither
    // list therefore counts as aiming and as busy at the same time.
    return !InAnimatorState(ReadyState) && !InAnimatorState(ReloadState) &&
           !InAnimatorState(InstallSilencerState) && !InAnimatorState(UninstallSilencerState) &&
           !InAnimatorState(PullBlotState);
}

bool FPSShooterWeaponSilencer::IsAction() const {
    using namespace weapon_states;
    return isDoAction || isReload || (!InAnimatorState(AimState) && !InAnimatorState(FireEndState));
}

bool FPSShooterWeaponSilencer::CanAttack() const {
    return !isReload && IsAiming() && IsValidShotTime();
}

void FPSShooterWeaponSilencer::DoAction() {
    if (isDoAction) {
        return;
    }
    // The trigger is chosen from the state before the flip, and the muzzle and icon below from the
    // state after it; moving the flip would play the wrong animation.
    TriggerAnimator(isEquipSliencer ? ConstData::UninstallSilencer : ConstData::InstallSilencer);
    isEquipSliencer = !isEquipSliencer;
    UpdateSilencerMuzzle();
    fPSWeaponSpecialType = SilencerNumbers::IconAfterToggle(isEquipSliencer);
    if (onActionEnd) {
        onActionEnd(fPSWeaponSpecialType);
    }
}

void FPSShooterWeaponSilencer::SwitchWeapon() {
    FPSShooterWeapon::SwitchWeapon();
    UpdateSilencerMuzzle();
    if (isEquipSliencer) {
        ShowSilencer(true);
    }
    ResetSilencerTriggers();
}

void FPSShooterWeaponSilencer::SetRecoil() {
    FPSShooterWeapon::SetRecoil();
    // The base call wrote nothing in this case, so going on would scale an old kick again on every
    // shot: at a shakeScale of 0.5, a leftover 2 would become 1, then 0.5.
    if (!applyRecoil) {
        return;
    }
    PlayerData& player = BattleData::Player;
    const firearm_math::RecoilKick kick =
        numbers.Recoil({player.CameraFireOffsetHor, player.CameraFireOffsetVer}, isEquipSliencer);
    player.CameraFireOffsetHor = kick.horizontal;
    player.CameraFireOffsetVer = kick.vertical;
}

// Does not call the base version, which would play fireClip whatever the silencer's state.
void FPSShooterWeaponSilencer::ShotEffect(const engine::Vector3& aimPosition) {
    (void)aimPosition;
    SetRecoil();
    StartEmitters();
    const engine::Ref<engine::AudioClip>& clip = isEquipSliencer ? silencerFireClip : fireClip;
    PlayWeaponClip(clip);
    if (onShot) {
        onShot();
    }
}

void FPSShooterWeaponSilencer::ShootEntityBullet(const engine::Vector3& aimPosition) {
    // One projectile per shot; its armour coefficient stays the template's.
    const SilencerNumbers::DamageRange range =
        numbers.ProjectileDamage(minDamage, maxDamage, isEquipSliencer);
    if (engine::Ref<FPSBullet> bullet = LaunchProjectile(aimPosition, range.minDamage, range.maxDamage)) {
        bullet->UpdateState();
    }
}

} // namespace game
