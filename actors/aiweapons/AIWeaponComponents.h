#pragma once

namespace game {

// The document component types of the bots' weapons and explosives.
class AIWeaponComponents {
public:
    static void Register();
};

} // namespace game
