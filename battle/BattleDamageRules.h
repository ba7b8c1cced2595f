#pragma once

namespace game {

// The battle's answers to the character kit's damage questions: damage counts only while the
// battle runs (BattleData::Mode), and a body part scales a hit by BattleData::GetDamageScale of
// its reaction id, attacker and kill weapon. Installed by the battle controller at every battle
// start; they read the battle holder, so they stay right between battles (nothing is hurt while
// no battle runs).
class BattleDamageRules {
public:
    static void Install();
};

} // namespace game
