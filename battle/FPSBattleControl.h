#pragma once

#include "battle/GameOverState.h"
#include "core/framework/singletons/PersistentSingleton.h"
#include "core/framework/utils/ExecutionOrder.h"
#include "platform/engine/routine/Routine.h"

#include <functional>
#include <optional>
#include <string_view>

namespace game {

// Runs one battle from its start to its end: starts the level and the player, switches the
// battle on and off, and is the single receiver of "MODE_CheckGameOver". Each result becomes a
// revive countdown, the one advertisement continue, a result screen, a replay, a next round, a
// next level or the way home; leaving hands the final state to the end callback given to Init.
// Lives for the run (a persistent singleton); its countdowns run on its own component.
class FPSBattleControl : public PersistentSingleton<FPSBattleControl> {
public:
    static constexpr std::string_view typeName = "FPSBattleControl";
    static constexpr int32_t executionOrder = ExecutionOrder::Battle;
    static constexpr const char* CheckGameOverEvent = "MODE_CheckGameOver";

    // The scene flow's entry, once the level scene is in.
    void Init(std::function<void(GameOverState)> endCallback);
    // Builds (or keeps) the level, then spawns the player and switches the battle on.
    void StartBattle(bool resetData, bool resetPlayerPos);
    void SetBattleActive(bool able);
    // "MODE_CheckGameOver": only the first result of a running battle is acted on.
    void GameOver(GameOverState state);
    // The close callback of every result screen.
    void OnBattleEnd(GameOverState state);
    void Dispose();
    // A battle that never ended (the process or the engine stops) leaves no listener behind.
    void OnDestroy() override;

    bool IsInitialised() const { return wait10Sec.has_value(); }

private:
    engine::Routine ShowRes(GameOverState state);
    engine::Routine AutoTryAgain(bool resetPlayerPos);
    engine::Routine NextRound();
    engine::Routine SettingReplay();
    engine::Routine SettingHome();
    engine::Routine ReviveCountDown();
    void AdTryAgain();
    void AdTryAgainRes(bool succ);
    void ShowBattleResUI(GameOverState state);

    std::optional<float> wait10Sec; // the 1-s step of every countdown (seconds, scaled)
    std::function<void(GameOverState)> onBattleEnd;
};

} // namespace game
