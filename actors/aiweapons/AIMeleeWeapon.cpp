#include "actors/aiweapons/AIMeleeWeapon.h"

namespace game {

void AIMeleeWeapon::Awake() {
    MeleeAttackObject::Awake();
    if (killType != KillWeaponType::None) {
        damage.killWeapon = static_cast<int32_t>(killType);
    }
}

} // namespace game
