/*
 * Imitates a battle with a timer: Init starts a coroutine that waits for a requested end or the
 * time limit, and Finish settles the result and reports it.
 */
#include "battle/FPSBattleControlStandIn.h"

#include "battle/BattleDataStandIn.h"
#include "core/framework/log/GameLog.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"

#include <string>
#include <utility>

namespace game {

void FPSBattleControlStandIn::Init(std::function<void(GameOverState)> onBattleEnd) {
    // A restart stops the earlier timer first, or it could finish the new battle ahead of time.
    StopCoroutine(battle);
    onEnd = std::move(onBattleEnd);
    requested.reset();
    running = true;
    battle = StartCoroutine(RunBattle(battleSeconds));
}

void FPSBattleControlStandIn::RequestEnd(GameOverState state) {
    // The first request wins; later ones are ignored.
    if (running && !requested) {
        requested = state;
    }
}

engine::Routine FPSBattleControlStandIn::RunBattle(float seconds) {
    const float endTime = engine::Time::time() + seconds;
    co_await engine::WaitUntil(
        [this, endTime] { return requested.has_value() || engine::Time::time() >= endTime; });
    // Running out of time counts as a VB win. The state is fixed before the extra frame, so a
    // request made during that frame changes nothing.
    GameOverState state = requested.value_or(GameOverState::VBWin);
    co_await engine::NextFrame();
    Finish(state);
}

void FPSBattleControlStandIn::Finish(GameOverState state) {
    running = false;
    const auto& mode = BattleDataStandIn::Mode;
    LocalData* saved = GlobalData::localData;
    // With level 4 saved, winning 4 saves 5, while winning 3 again changes nothing.
    if (state == GameOverState::VBWin && mode.playMode == LevelType::Mission && saved != nullptr &&
        saved->currLevel == mode.playLevel) {
        saved->SaveLevel(mode.playLevel + 1);
        saved->SaveGoldBackScene(winGold, true);
    }
    GameLog::Step("battle end: " + EnumName(state));
    // Taken out of onEnd before the call, so the callback may call Init and its new callback is
    // not overwritten.
    if (auto callback = std::exchange(onEnd, nullptr)) {
        callback(state);
    }
}

} // namespace game
