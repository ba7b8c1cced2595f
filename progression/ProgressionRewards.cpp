/*
 * Pays out one reward: the goods' GoodsConfig row picks the branch, the wallet or the weapon rules
 * make the change, and the returned list says what was really given. That can differ from what was
 * asked, since a gun already owned turns into gold. Both gold paths, the owned gun and the default
 * case, go through GrantGold.
 */
#include "progression/ProgressionRewards.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/system/Log.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <string>

namespace game {

namespace {

std::vector<GrantedGoods> GrantGold(int32_t gold) {
    IAPHandle::GetGold(gold, true, true);
    // Sent after the wallet call, so listeners that read the gold see the new amount.
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
    return {{GoodsClassType::Gold, 0, gold}};
}

// Gold for a gun already owned. The Weapons table is searched by weapon type and the first match
// wins; a gun without a row there pays 0.
int32_t OwnedGunGold(const GoodsConfigDefine& row, OwnedGunPayout payout) {
    if (payout == OwnedGunPayout::ExchangeGoldCount) {
        return row.ExchangeGoldCount;
    }
    for (const WeaponsDefine& weapon : GlobalData::tableData->Weapons) {
        if (weapon.Type == row.WeaponType) {
            return weapon.UnlockGoldCost;
        }
    }
    return 0;
}

} // namespace

std::vector<GrantedGoods> ProgressionRewards::Grant(GoodsType goods, int32_t count, OwnedGunPayout payout) {
    const GoodsConfigDefine* row = GlobalData::GetGoodsCfg(goods);
    if (row == nullptr || GlobalData::localData == nullptr || !GlobalData::assets ||
        !GlobalData::assets->weaponData) {
        engine::Log::Game(engine::LogLevel::Error, "reward goods " +
                                                       std::to_string(static_cast<int32_t>(goods)) +
                                                       " has no GoodsConfig row; nothing granted");
        return {};
    }
    FPSWeaponStateRules weapons(*GlobalData::localData, *GlobalData::tableData,
                                *GlobalData::assets->weaponData);
    // Count matters only for props and gold; a gun or zombie arm is granted once whatever the
    // count.
    switch (row->Type) {
    case GoodsClassType::Zombie:
        weapons.SwitchMeleeWeaponEquipState(row->ZombieType, true);
        return {{GoodsClassType::Zombie, static_cast<int32_t>(row->ZombieType), 1}};
    case GoodsClassType::Weapon:
        // Must be tested before GetWeapon, which would otherwise make a new gun look owned. An
        // owned gun with an ExchangeGoldCount of 500, paid by that rule, returns one gold entry of
        // 500.
        if (weapons.GetWeaponIsUnlock(row->WeaponType)) {
            return GrantGold(OwnedGunGold(*row, payout));
        }
        IAPHandle::GetWeapon(row->WeaponType, -1, true);
        weapons.SwitchWeaponEquipState(row->WeaponType, true);
        return {{GoodsClassType::Weapon, static_cast<int32_t>(row->WeaponType), 1}};
    case GoodsClassType::Prop:
        // Saved at once: a menu grant is not left for a later write.
        IAPHandle::GetProp(row->PropType, count, true);
        return {{GoodsClassType::Prop, static_cast<int32_t>(row->PropType), count}};
    // Here the count itself is the gold amount, so a count of 200 pays 200.
    default:
        return GrantGold(count);
    }
}

} // namespace game
