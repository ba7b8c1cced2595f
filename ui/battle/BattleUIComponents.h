#pragma once

namespace game {

// The component types of the battle screens' template documents: the touch overlay and its pads,
// the characters' health bars and the shared pop-ups.
// Called by GameComponents::Register.
class BattleUIComponents {
public:
    static void Register();
};

} // namespace game
