/*
 * Finds a faction's damage mask by a linear search in which the first matching row decides.
 */
#include "data/level/LevelDamageData.h"

namespace game {

int32_t LevelDamageData::GetDamageTarget(FactionType faction, bool addPlayer) const {
    for (const LevelFactionData& row : factions) {
        if (row.faction != faction) {
            continue;
        }
        int32_t mask = row.damageTargets;
        if (row.fouceAddPlayer || (addPlayer && row.allowAddPlayer)) {
            // Targets 3 become 3 | 4 = 7; a mask that already holds the player bit stays as it is.
            mask |= PlayerOnlyMask;
        }
        return mask;
    }
    return PlayerOnlyMask;
}

} // namespace game
