#pragma once

namespace kit {
class BehaviourRegistry;
}

namespace game {

// The game's behaviour actions and decisions under their editor names, with their parameters.
void RegisterGameBehaviours(kit::BehaviourRegistry& registry);
// Registers them into the kit's shared registry once per process (the game's start and
// contentcheck call it before any graph is read).
void EnsureGameBehaviours();

} // namespace game
