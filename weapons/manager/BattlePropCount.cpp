/*
 * Sums two independent counts of one prop, looking the saved one up with find so that asking never
 * inserts an entry.
 */
#include "weapons/manager/BattlePropCount.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"

namespace game {

int32_t BattlePropCount(FPSPropType type) {
    int32_t saved = 0;
    if (const LocalData* data = GlobalData::localData) {
        if (auto found = data->propState.find(type); found != data->propState.end()) {
            saved = found->second.count;
        }
    }
    // Each part is clamped on its own: grants of -2 and 3 saved give 3, not 1.
    return std::max(0, BattleData::Player.GetBuffPropState(type)) + std::max(0, saved);
}

} // namespace game
