#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/kit/damage/TagList.h"

namespace kit {

class ShooterWeaponBase;

// The guns a shooter body holds (right and left hand) and what its shots may hit.
class ShooterManager : public engine::Behaviour {
public:
    engine::Ref<ShooterWeaponBase> rightWeapon;
    engine::Ref<ShooterWeaponBase> leftWeapon;
    int32_t damageLayers = -1;
    TagList ignoreTags;

    bool HasWeapon() const;
    // The weapon that fires: the right one, else the left.
    engine::Ref<ShooterWeaponBase> CurrentWeapon() const;
    // Hands the manager's layers and ignored tags to a weapon and holds it in the right hand.
    void SetRightWeapon(const engine::Ref<ShooterWeaponBase>& weapon);
};

} // namespace kit
