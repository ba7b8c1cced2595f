#pragma once

#include "battle/GameOverState.h"
#include "core/framework/singletons/PersistentSingleton.h"

#include <functional>
#include <optional>
#include <string_view>

namespace game {

// Stand-in for the battle controller until the battle subsystem lands. `Init` starts a battle
// that runs for `battleSeconds` of game time, or until `RequestEnd`, and then hands its state
// back through the end callback once, and only once, after one frame. A battle that ends in
// `VBWin` is settled as the result screen would: a campaign battle of the saved current level
// advances the run's saved game's level (written at once) and credits `winGold` through the
// deferred gold writer, which the return to the main scene writes.
class FPSBattleControlStandIn : public PersistentSingleton<FPSBattleControlStandIn> {
public:
    static constexpr std::string_view typeName = "FPSBattleControlStandIn";

    float battleSeconds = 30.0f;
    int32_t winGold = 100;

    void Init(std::function<void(GameOverState)> onBattleEnd);
    // Ends the running battle with `state` (None: the home path); ignored when none runs.
    void RequestEnd(GameOverState state);
    bool IsRunning() const { return running; }

private:
    engine::Routine RunBattle(float seconds);
    void Finish(GameOverState state);

    std::function<void(GameOverState)> onEnd;
    std::optional<GameOverState> requested;
    bool running = false;
    engine::Coroutine battle;
};

} // namespace game
