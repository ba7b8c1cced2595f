#pragma once

namespace game {

// The component types of the level's objects that documents place: obstacles, triggers, the trap package,
// the animation event pieces, the animator with its controller document, the bare health component that
// barrels and targets carry, and the merge root of obstacle meshes. Called by GameComponents::Register.
class LevelObjectComponents {
public:
    static void Register();
};

} // namespace game
