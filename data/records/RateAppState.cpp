/*
 * Routes the static rating calls to the record inside one borrowed saved game, which UseSavedGame
 * must set before the other two run.
 */
#include "data/records/RateAppState.h"

#include "data/save/LocalData.h"
#include "platform/engine/system/Assert.h"

namespace game {

namespace {

LocalData* savedGame = nullptr;

LocalData& SavedGame() {
    FPS_ASSERT(savedGame != nullptr, "the rating levels are used once the boot handed the saved game down");
    return *savedGame;
}

} // namespace

void RateAppState::UseSavedGame(LocalData* saved) {
    savedGame = saved;
}

bool RateAppState::IsRateLevel(int32_t level) {
    return SavedGame().rateAppState.CheckIsRate(level);
}

void RateAppState::RateLevel(int32_t level) {
    LocalData& saved = SavedGame();
    // Marked before saving, so the write carries the new level.
    saved.rateAppState.SetRate(level);
    saved.SaveRateAppState();
}

} // namespace game
