#pragma once

#include "data/enums/KillWeaponType.h"
#include "data/enums/WeaponAttributeType.h"

namespace game {

// The upgrade percent a weapon's bought levels give an attribute in battle, read from the run's
// tables, weapon and player assets and saved upgrade state; 0 while any of them is missing
// (tests, a failed start).
class BattleWeaponAttributes {
public:
    static float Percent(KillWeaponType kill, WeaponAttributeType attribute);
};

} // namespace game
