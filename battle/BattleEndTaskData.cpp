/*
 * Finds a kill's equip slot by searching the weapon table from the top, and empties the end record
 * so the next battle starts from nothing.
 */
#include "battle/BattleEndTaskData.h"

#include "data/config/Config.h"

namespace game {

FPSWeaponEquipState KillEnemyData::EquipState(const Config& tables) const {
    for (const KillWeaponTypeConfigDefine& row : tables.KillWeaponTypeConfig) {
        if (row.KillType == killWeaponType) {
            return row.EquipType;
        }
    }
    return FPSWeaponEquipState::UnEquip;
}

void BattleEndTaskData::ResetData() {
    isEndGame = false;
    isWin = false;
    starCount = 0;
    getCrown = false;
    propUsedData.clear();
    killEnemyDatas.clear();
}

} // namespace game
