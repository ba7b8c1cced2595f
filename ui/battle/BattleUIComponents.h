#pragma once

namespace game {

X
// Called by GameComponents::Register.
class BattleUIComponents {
public:
    static void Register();
};

} // namespace game
