/*
 * Derives clip and reserve from the stored prop count, ignoring the number passed in, and sends
 * each shot through the base class's launch path as a single projectile.
 */
#include "weapons/firearm/FPSShooterWeaponRPG.h"

#include "weapons/manager/BattlePropCount.h"
#include "weapons/projectile/FPSBullet.h"

namespace game {

void FPSShooterWeaponRPG::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSShooterWeaponRPG::UpdateAmmo(int32_t currentAmmo) {
    (void)currentAmmo; // the props are the rounds
    if (configData == nullptr) {
        return;
    }
    SetRocketAmmo(rounds, BattlePropCount(FPSPropType::RPGBullet));
}

void FPSShooterWeaponRPG::SwitchWeapon() {
    FPSShooterWeapon::SwitchWeapon();
    // A hide event may have left the rocket model inactive, so it is turned back on.
    ShowRocket(true);
}

void FPSShooterWeaponRPG::ShootEntityBullet(const engine::Vector3& aimPosition) {
    // One rocket; its armour coefficient stays the template's.
    if (engine::Ref<FPSBullet> rocket = LaunchProjectile(aimPosition, minDamage, maxDamage)) {
        rocket->UpdateState();
    }
}

} // namespace game
