#pragma once

namespace game {

// The component types of the battle screens' template documents: the spectator's drag pad and
// the characters' health bars.
// Called by GameComponents::Register.
class BattleUIComponents {
public:
    static void Register();
};

} // namespace game
