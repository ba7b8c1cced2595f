#pragma once

namespace game {

// Registers every game component type that scene and template documents may place, subsystem
// by subsystem, in the engine's ComponentRegistry (beside the engine's own types). The game and
// contentcheck both call it, so a document the checker accepts is one the game can build. A new
// subsystem with document components adds its <Subsystem>Components::Register here.
class GameComponents {
public:
    static void Register();
};

} // namespace game
