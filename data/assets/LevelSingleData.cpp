/*
 * Brings a level's numbers into range in place. Step order matters, because later steps read
 * values that earlier ones have already corrected.
 */
#include "data/assets/LevelSingleData.h"

#include "platform/engine/math/Mathf.h"

namespace game {

void LevelSingleData::ClampData() {
    if (killCount <= 0) {
        killCount = 1;
    }
    if (tCount < -1) {
        tCount = -1;
    }
    if (vbCount < -1) {
        vbCount = -1;
    }
    if (tCount >= 0 && tCount < tCountMax) {
        tCountMax = tCount;
    }
    // Comes after the cut to tCount, so the lower bound has the last word: tCount 0 cuts tCountMax
    // to 0 and this lifts it to 1.
    tCountMax = engine::Mathf::Clamp(tCountMax, 1, 10);
    vbCountMax = engine::Mathf::Clamp(vbCountMax, 1, 10);
    tSpawnDuration = engine::Mathf::Clamp(tSpawnDuration, 0.0f, 10.0f);
    vbSpawnDuration = engine::Mathf::Clamp(vbSpawnDuration, 0.0f, 10.0f);
    if (mode == LevelType::Mission || mode == LevelType::Skyscraper) {
        if (tCount > 0 && tCount < killCount) {
            tCount = killCount;
        }
        // The campaign clock follows the bot count: 20 s per bot (-20 with no limit).
        pvpGameTime = tCount * 20;
    }
}

} // namespace game
