/*
 * Picks the weapon that fires and passes the body's hit rules to the one in its right hand.
 */
#include "platform/kit/combat/ShooterManager.h"

#include "platform/kit/combat/ShooterWeaponBase.h"

namespace kit {

bool ShooterManager::HasWeapon() const {
    return static_cast<bool>(rightWeapon) || static_cast<bool>(leftWeapon);
}

engine::Ref<ShooterWeaponBase> ShooterManager::CurrentWeapon() const {
    return rightWeapon ? rightWeapon : leftWeapon;
}

void ShooterManager::SetRightWeapon(const engine::Ref<ShooterWeaponBase>& weapon) {
    // An empty reference clears the right hand, and the left weapon then fires.
    rightWeapon = weapon;
    if (weapon) {
        weapon->damageLayers = damageLayers;
        weapon->ignoreTags = ignoreTags;
    }
}

} // namespace kit
