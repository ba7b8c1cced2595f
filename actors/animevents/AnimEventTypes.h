#pragma once

namespace game {

// The animation event pieces that documents name: the event receiver component and the state
// behaviours of animator controllers (event triggers, sound triggers). Called by
// LevelObjectComponents::Register.
class AnimEventTypes {
public:
    static void Register();
};

} // namespace game
