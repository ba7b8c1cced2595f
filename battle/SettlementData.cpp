/*
 * Returns the settlement to its defaults, then takes the clock and the score targets from the
 * level being played.
 */
#include "battle/SettlementData.h"

#include "battle/ModeData.h"
#include "data/config/LevelsDefine.h"

#include <algorithm>

namespace game {

void SettlementData::ResetData(const ModeData& mode, int32_t levelRows) {
    const SettlementData fresh;
    // The five targets are carried over the wholesale reset, because a level without a row leaves
    // early below and keeps them.
    const int32_t star1 = LevelStar1Score;
    const int32_t star2 = LevelStar2Score;
    const int32_t star3 = LevelStar3Score;
    const int32_t crown = LevelCrownScore;
    const int32_t total = KillTargetTotalScore;
    *this = fresh;
    LevelStar1Score = star1;
    LevelStar2Score = star2;
    LevelStar3Score = star3;
    LevelCrownScore = crown;
    KillTargetTotalScore = total;
    PvpCountdown = mode.LevelData.pvpGameTime;
    if (mode.playLevel > levelRows || mode.LevelDef == nullptr) {
        return;
    }
    // An unlimited T total (-1) is no base, not a negative one.
    const int32_t base = std::max(mode.LevelData.tCount, 0) * 10;
    const LevelsDefine& row = *mode.LevelDef;
    // With 12 on side T and 3 head shots asked, the target is 120 + 30 = 150.
    LevelStar1Score = base + row.Star1Headshot * 10;
    LevelStar2Score = base + row.Star2Headshot * 10;
    LevelStar3Score = base + row.Star3Headshot * 10;
    LevelCrownScore = base + row.CrownHeadshot * 10;
    // The largest target, whatever the order of the row's values.
    KillTargetTotalScore = std::max({LevelStar1Score, LevelStar2Score, LevelStar3Score, LevelCrownScore});
}

} // namespace game
