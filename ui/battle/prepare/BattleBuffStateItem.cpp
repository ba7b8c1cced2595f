/*
 * Draws one buff as an icon, a row of stars and a ban mark. InitState looks up the row and sets
 * all three, passing the level on to SetLvCount, and Dispose hands the object back to the pool.
 */
#include "ui/battle/prepare/BattleBuffStateItem.h"

#include "battle/BattleBuffState.h"
#include "core/framework/pool/PoolManager.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"

namespace game {

void BattleBuffStateItem::InitState(int32_t buffID) {
    const BattleBuffDefine* row = BattleBuffState::GetBuff(buffID);
    // Level 0 for an id without a row switches every star off.
    SetLvCount(row != nullptr ? static_cast<int32_t>(row->LvType) : 0);
    const bool banWeapon = row != nullptr && row->PropertyType == BattleBuffPropertyType::BanWeapon;
    if (imgIcon) {
        // A reused widget may still hold the last buff's picture, so it is cleared before the
        // lookups that can fail.
        imgIcon->sprite = nullptr;
        if (row != nullptr && GlobalData::assets && GlobalData::assets->playerData) {
            const SpriteRef& icon = GlobalData::assets->playerData->GetBuffIcon(row->IconID);
            if (!icon.empty()) {
                imgIcon->sprite = engine::Resources::Load<engine::Sprite>(icon.path);
            }
        }
        imgIcon->SetNativeSize();
        // The scale works on the native size set just above: an icon 200 wide is drawn 60 wide for
        // a weapon ban and 32 wide otherwise.
        const float scale = banWeapon ? BanWeaponScale : IconScale;
        imgIcon->transform()->SetLocalScale({scale, scale, 1.0f});
    }
    if (imgBan) {
        imgBan->gameObject()->SetActive(
            banWeapon || (row != nullptr && row->PropertyType == BattleBuffPropertyType::BanProp));
    }
}

void BattleBuffStateItem::SetLvCount(int32_t level) {
    if (!starRoot) {
        return;
    }
    const engine::Ref<engine::Transform> stars = starRoot->transform();
    // With five stars and level 2, children 0 and 1 are shown and the rest hidden. A level above
    // the child count shows them all.
    for (int32_t i = 0; i < stars->childCount(); ++i) {
        stars->GetChild(i)->gameObject()->SetActive(level >= i + 1);
    }
}

// Nothing is reset here, because InitState sets the stars, icon and mark again on the next use.
void BattleBuffStateItem::Dispose() {
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
