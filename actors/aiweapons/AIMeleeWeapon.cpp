/*
 * Overwrites the base hit box's kill weapon on waking, unless killType is None.
 */
#include "actors/aiweapons/AIMeleeWeapon.h"

namespace game {

void AIMeleeWeapon::Awake() {
    MeleeAttackObject::Awake();
    if (killType != KillWeaponType::None) {
        ownKillWeapon = static_cast<int32_t>(killType);
        damage.killWeapon = ownKillWeapon;
    }
}

} // namespace game
