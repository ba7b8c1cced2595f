#pragma once

#include <cstdint>

#include "data/enums/FPSLevelWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/weapons/WeaponBaseItem.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// A firearm definition. Times in seconds, distances in metres, speeds in metres per second.
struct ShooterWeaponItem : WeaponBaseItem {
    float fireTime = 0.0f;     // the shot
    float fireIdleTime = 0.0f; // the pause after it
    float pullBlotTime = 0.0f; // working the bolt after a shot
    float reloadTime = 0.0f;
    float readyTime = 0.0f; // drawing the weapon
    FPSShooterWeaponType type = FPSShooterWeaponType::None;
    FPSLevelWeaponType weaponClassType = FPSLevelWeaponType::None;
    int32_t dispersion = 0; // sideways spread at dropOffEnd
    int32_t clipSize = 0;   // rounds per clip
    int32_t ammoCount = 0;  // clips carried: the reserve is clipSize x ammoCount
    bool isEntity = false;  // shots are projectiles instead of an instant ray
    float velocity = 0.0f;  // projectile speed
    int32_t dropOffStart = 0;
    int32_t dropOffEnd = 0; // distance at which the spread is measured
    bool isPenetrate = false;
    bool isBeatBack = false; // hits cause the large hit reaction
    // three-round burst
    bool canThreeAmmoMode = false;
    float threeAmmoModeSingleShotFireTime = 0.3f; // from one burst to the next
    float threeAmmoModeSingleAmmoFireTime = 0.1f; // between the rounds of a burst
    // recoil, degrees per shot
    bool applyRecoil = false;
    float recoilLeft = -1.0f;
    float recoilRight = 1.0f;
    float recoilTop = 6.0f;
    float recoilBottom = 3.0f;
    float recoilRecoverSpeed = 10.0f;
    // crosshair
    bool isHideAimPoint = false;
    float aimPointDistanceMin = 0.15f;
    float aimPointDistanceMax = 0.6f;
    float aimPointShakeSpeed = 30.0f;
    float aimPointRestoreSpeed = 2.0f;
    bool applyToPVPMode = true; // offered in the arena weapon pre-selection

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple_cat(
            WeaponBaseItem::Fields(),
            std::tuple{engine::Field<&ShooterWeaponItem::fireTime>("fireTime"),
                       engine::Field<&ShooterWeaponItem::fireIdleTime>("fireIdleTime"),
                       engine::Field<&ShooterWeaponItem::pullBlotTime>("pullBlotTime"),
                       engine::Field<&ShooterWeaponItem::reloadTime>("reloadTime"),
                       engine::Field<&ShooterWeaponItem::readyTime>("readyTime"),
                       engine::Field<&ShooterWeaponItem::type>("type"),
                       engine::Field<&ShooterWeaponItem::weaponClassType>("weaponClassType"),
                       engine::Field<&ShooterWeaponItem::dispersion>("dispersion"),
                       engine::Field<&ShooterWeaponItem::clipSize>("clipSize"),
                       engine::Field<&ShooterWeaponItem::ammoCount>("ammoCount"),
                       engine::Field<&ShooterWeaponItem::isEntity>("isEntity"),
                       engine::Field<&ShooterWeaponItem::velocity>("velocity"),
                       engine::Field<&ShooterWeaponItem::dropOffStart>("dropOffStart"),
                       engine::Field<&ShooterWeaponItem::dropOffEnd>("dropOffEnd"),
                       engine::Field<&ShooterWeaponItem::isPenetrate>("isPenetrate"),
                       engine::Field<&ShooterWeaponItem::isBeatBack>("isBeatBack"),
                       engine::Field<&ShooterWeaponItem::canThreeAmmoMode>("canThreeAmmoMode"),
                       engine::Field<&ShooterWeaponItem::threeAmmoModeSingleShotFireTime>(
                           "threeAmmoModeSingleShotFireTime"),
                       engine::Field<&ShooterWeaponItem::threeAmmoModeSingleAmmoFireTime>(
                           "threeAmmoModeSingleAmmoFireTime"),
                       engine::Field<&ShooterWeaponItem::applyRecoil>("applyRecoil"),
                       engine::Field<&ShooterWeaponItem::recoilLeft>("recoilLeft"),
                       engine::Field<&ShooterWeaponItem::recoilRight>("recoilRight"),
                       engine::Field<&ShooterWeaponItem::recoilTop>("recoilTop"),
                       engine::Field<&ShooterWeaponItem::recoilBottom>("recoilBottom"),
                       engine::Field<&ShooterWeaponItem::recoilRecoverSpeed>("recoilRecoverSpeed"),
                       engine::Field<&ShooterWeaponItem::isHideAimPoint>("isHideAimPoint"),
                       engine::Field<&ShooterWeaponItem::aimPointDistanceMin>("aimPointDistanceMin"),
                       engine::Field<&ShooterWeaponItem::aimPointDistanceMax>("aimPointDistanceMax"),
                       engine::Field<&ShooterWeaponItem::aimPointShakeSpeed>("aimPointShakeSpeed"),
                       engine::Field<&ShooterWeaponItem::aimPointRestoreSpeed>("aimPointRestoreSpeed"),
                       engine::Field<&ShooterWeaponItem::applyToPVPMode>("applyToPVPMode")});
    }
};

} // namespace game
