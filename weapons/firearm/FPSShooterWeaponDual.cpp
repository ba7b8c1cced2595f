/*
 * Keeps one current hand and makes the muzzle, the flash and the animator flag follow it. The hand
 * advances after the base class has handled a shot, and UpdateFireDir then publishes the new one.
 * A parameter refresh publishes the current hand again without advancing it.
 */
#include "weapons/firearm/FPSShooterWeaponDual.h"

#include "data/config/ConstData.h"
#include "weapons/firearm/WeaponAnimatorStates.h"

namespace game {

namespace {

void Emit(const std::vector<engine::Ref<engine::ParticleSystem>>& flashes, bool start) {
    for (const auto& flash : flashes) {
        if (!flash) {
            continue;
        }
        if (start) {
            flash->Emit(1);
        } else {
            flash->Stop();
        }
    }
}

} // namespace

void FPSShooterWeaponDual::Awake() {
    // The member initializer starts on the left, so the template's choice has to be copied in
    // here.
    hands = DualHands(isLeftFire);
    if (rMuzzleTrans) {
        rEmittShurykenParticle =
            rMuzzleTrans->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
    }
    FPSShooterWeapon::Awake();
}

void FPSShooterWeaponDual::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSShooterWeaponDual::UpdateMuzzle(const engine::Ref<engine::Transform>& trans) {
    (void)trans; // the firing hand decides
    shotMuzzleTrans = hands.IsLeftFire() ? muzzleCustomTrans : rMuzzleTrans;
    // A hand without its own muzzle falls back to the base class's choice, requested with null.
    if (!shotMuzzleTrans) {
        FPSShooterWeapon::UpdateMuzzle(nullptr);
    }
}

void FPSShooterWeaponDual::UpdateParam() {
    FPSShooterWeapon::UpdateParam();
    UpdateFireDir(hands.IsLeftFire());
}

void FPSShooterWeaponDual::UpdateFireDir(bool left) {
    hands = DualHands(left);
    ResetBool(ConstData::IsLeftFire, left);
    UpdateMuzzle(nullptr);
}

void FPSShooterWeaponDual::HandleShot() {
    FPSShooterWeapon::HandleShot();
    // Must follow the base call: advancing earlier would make the muzzle and emitters chosen
    // during the shot belong to the other hand.
    hands.AfterShot();
    UpdateFireDir(hands.IsLeftFire());
}

void FPSShooterWeaponDual::StartEmitters() {
    Emit(hands.IsLeftFire() ? emittShurykenParticle : rEmittShurykenParticle, true);
}

void FPSShooterWeaponDual::StopEmitters() {
    Emit(hands.IsLeftFire() ? emittShurykenParticle : rEmittShurykenParticle, false);
}

} // namespace game
