#pragma once

#include <string_view>

namespace game {

// The game's story for the run's log: one line per step (scene loads, screens, battles),
// prefixed with the game time ("[12.350 s] battle start: Mission 1").
class GameLog {
public:
    static void Step(std::string_view what);
    static void Failure(std::string_view what);
};

} // namespace game
