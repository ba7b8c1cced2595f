/*
 * Forwards lookups to the shared tables and assets that the boot fills in. Weapon and goods
 * lookups answer null while their source is absent, whereas the prop, scene and player-data
 * lookups go straight through `assets` and need a completed boot.
 */
#include "data/global/GlobalData.h"

#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/PropInfo.h"
#include "data/assets/SceneInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"

namespace game {

namespace {

// Tests the holder before the member, so it also works before the boot has made `assets`.
bool WeaponsLoaded() {
    return GlobalData::assets && GlobalData::assets->weaponData;
}

} // namespace

const ShooterWeaponItem* GlobalData::GetWeaponCfg(FPSShooterWeaponType type) {
    return WeaponsLoaded() ? assets->weaponData->GetWeaponData(type) : nullptr;
}
const MeleeWeaponItem* GlobalData::GetWeaponCfg(FPSMeleeWeaponType type) {
    return WeaponsLoaded() ? assets->weaponData->GetWeaponData(type) : nullptr;
}
const ThrowWeaponItem* GlobalData::GetWeaponCfg(FPSThrowWeaponType type) {
    return WeaponsLoaded() ? assets->weaponData->GetWeaponData(type) : nullptr;
}
const GoodsConfigDefine* GlobalData::GetGoodsCfg(GoodsType goods) {
    // The enum's number is the row ID in the goods table.
    return tableData ? tableData->GetGoodsConfigByID(static_cast<int32_t>(goods)) : nullptr;
}
const PropItemData* GlobalData::GetPropCfg(FPSPropType type) {
    return assets->propData->GetPropData(type);
}
const SceneItemData* GlobalData::GetSceneConfig(SceneType type) {
    return assets->sceneData->GetSceneData(type);
}
bool GlobalData::IsFunEnabled(ModeFunctionType func, LevelType mode) {
    return assets->playerData->IsEnableFun(func, mode);
}
float GlobalData::GetAttributeMax(WeaponAttributeType attribute, FPSWeaponEquipState slot) {
    return assets->playerData->GetAttributeMax(attribute, slot);
}
// Returns a reference, so there is no null result to signal missing data.
const LevelModeConfigData& GlobalData::GetFunData(LevelType mode) {
    return assets->playerData->GetFunData(mode);
}

// constData points at a table row, so it is cleared along with tableData; localData is only
// forgotten, not deleted, because the boot component owns it.
void GlobalData::ClearData() {
    tableData.reset();
    constData = nullptr;
    localData = nullptr;
    assets.reset();
    DebugLevel = false;
    DebugFloorData = 0;
}

} // namespace game
