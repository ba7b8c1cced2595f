/*
 * Answers one upgrade percent from the run's global data, building a fresh calculator per call, so
 * nothing is cached between reads.
 */
#include "weapons/upgrade/BattleWeaponAttributes.h"

#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "weapons/upgrade/WeaponAttributeData.h"

namespace game {

float BattleWeaponAttributes::Percent(KillWeaponType kill, WeaponAttributeType attribute) {
    const auto& assets = GlobalData::assets;
    // Tested before the calculator is built, because its constructor arguments dereference every
    // one of these pointers.
    if (!GlobalData::tableData || !assets || !assets->weaponData || !assets->playerData ||
        GlobalData::localData == nullptr) {
        return 0.0f;
    }
    const WeaponAttributeData data(*GlobalData::tableData, *assets->weaponData, *assets->playerData,
                                   GlobalData::localData->weaponUpgradeState);
    return data.GetWeaponAttributePercentData(kill, attribute, false);
}

} // namespace game
