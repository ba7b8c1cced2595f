/*
 * Fills the store's sections with pooled items: when a section is enabled, the table rows that
 * belong to it are handed to newly spawned items, in table order. The list is emptied first
 * because SpawnItem takes an item's cell from the list's current size.
 */
#include "ui/menu/store/StoreAreas.h"

#include "data/config/Config.h"
#include "data/global/GlobalData.h"

namespace game {

void StoreRewardAdArea::OnEnable() {
    itemList.clear();
    if (GlobalData::tableData == nullptr) {
        return;
    }
    for (const StoreRewardDefine& row : GlobalData::tableData->StoreReward) {
        if (engine::Ref<StoreRewardAdItem> item = SpawnItem()) {
            item->Init(row);
        }
    }
}

void StoreRewardAdArea::UpdateItem() {
    for (const engine::Ref<StoreRewardAdItem>& item : itemList) {
        if (item) {
            item->UpdateState();
        }
    }
}

// A row whose gun the weapon data lacks gets no item.
template <class Item, WeaponUnlockType Kind> void StoreWeaponArea<Item, Kind>::OnEnable() {
    this->itemList.clear();
    if (GlobalData::tableData == nullptr) {
        return;
    }
    for (const WeaponsDefine& row : GlobalData::tableData->Weapons) {
        if (row.UnlockType != Kind || GlobalData::GetWeaponCfg(row.Type) == nullptr) {
            continue;
        }
        if (engine::Ref<Item> item = this->SpawnItem()) {
            item->Init(row);
        }
    }
}

// OnEnable is defined in this source only, so both pairs the header derives from are instantiated
// here; a further pair needs its own line to link.
template class StoreWeaponArea<StoreWeaponGoldItem, WeaponUnlockType::Energy>;
template class StoreWeaponArea<StoreWeaponAdItem, WeaponUnlockType::Ad>;

} // namespace game
