#pragma once

namespace game {

// The document component types of the player's hand weapons (melee weapons, the bomb, the
// grenade and its explosive) and of the first-person arms and crosshair, and the animation events
// they receive. GameComponents calls it.
class HandWeaponComponents {
public:
    static void Register();
};

} // namespace game
