#pragma once

namespace game {

// The component types of the player rig's template document: the movement controller and the
// weapon manager's stand-in. Called by GameComponents::Register.
class PlayerComponents {
public:
    static void Register();
};

} // namespace game
