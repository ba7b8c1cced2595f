#pragma once

#include <cstdint>

namespace kit {
class BehaviourRegistry;
}

namespace game {

// The game's decisions: patrol and combat kinds, waypoint area, bomb progress, weapon, combat
// point, target, noise, health, mode and zombie skill.
void RegisterGameDecisions(kit::BehaviourRegistry& registry);

// Comparison of the distance decisions.
enum class CompareValueMethod : int32_t { Greater = 0, Less = 1, Equal = 2 };
// Comparison of the health decision.
enum class vCheckValue : int32_t { Equals = 0, Less = 1, Greater = 2, NoEqual = 3 };

bool Compare(CompareValueMethod method, float value, float reference);
bool Compare(vCheckValue method, float value, float reference);

} // namespace game
