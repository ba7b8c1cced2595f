#pragma once

namespace kit {
class BehaviourRegistry;
}

namespace game {

// The hostage graph's behaviours: the decision "Has Follow Target" (the body's companion has
// picked up its friend) and the action "vHostage Follow Friend" (each update, one step towards
// that friend: run when far, walk when near, stand within the companion's minimum distance).
void RegisterHostageBehaviours(kit::BehaviourRegistry& registry);

} // namespace game
