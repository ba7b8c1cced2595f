/*
 * Writes all weapon and melee states of the saved game it is given.
 */
#include "progression/SavedGameRulesStandIn.h"

#include "data/save/LocalData.h"

namespace game {

void SavedGameRulesStandIn::CheckWeaponState(LocalData& localData) {
    localData.SaveAllWeaponState();
    localData.SaveAllMeleeState();
}

} // namespace game
