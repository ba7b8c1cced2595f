#pragma once

namespace game {

// The component types of the battle that documents place (the planted bomb's marker). Called by
// GameComponents::Register.
class BattleComponents {
public:
    static void Register();
};

} // namespace game
