/*
 * Fills the profile's two pick lists from coroutines and tracks which item of each is chosen.
 * InitAndStart copies the saved picks and starts one routine per list; each spawns items from the
 * pool, places them in a grid and hooks their taps to OnClickCountry or OnClickHeadIcon. Those
 * handlers move the selection and update selectCountry and selectPlayerIcon, which the profile
 * screen reads on confirm. CommonClose must end each opening, because it is what empties the
 * lists.
 */
#include "ui/menu/profile/PlayerInfoSettingUI2.h"

#include "core/framework/pool/PoolManager.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float ItemGap = 12.0f; // px between two items of a list

const PlayerInfo* Player() {
    return GlobalData::assets ? GlobalData::assets->playerData.get() : nullptr;
}

// Item `index` of a grid filled row by row from the container's upper left; the container grows
// downward to hold every row (what a scroll view's content needs).
void PlaceInGrid(engine::RectTransform& item, int32_t index, engine::RectTransform& container) {
    // The scale counts towards the cell size, so it must be set on the item before this call.
    // Example: a 100 px item at scale 0.8 gives cells of 92 px; a 500 px container then holds 5
    // columns, and index 7 lands in row 1, column 2, centred at (230, -138).
    const engine::Vector3 scale = item.transform()->localScale();
    const float cellWidth = item.sizeDelta().x * scale.x + ItemGap;
    const float cellHeight = item.sizeDelta().y * scale.y + ItemGap;
    // At least one column, so a container narrower than a cell still gets a single column and the
    // division below never meets zero.
    const int32_t columns = std::max(1, static_cast<int32_t>(container.rect().width / cellWidth));
    const int32_t row = index / columns;
    const int32_t column = index % columns;
    // Anchored to the container's upper left with a centred pivot, so the position below is the
    // item's centre measured from that corner; hence the half cells and the negative y.
    item.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    item.SetPivot({0.5f, 0.5f});
    item.SetAnchoredPosition(
        {cellWidth * (static_cast<float>(column) + 0.5f), -cellHeight * (static_cast<float>(row) + 0.5f)});
    const float height = cellHeight * static_cast<float>(row + 1);
    // sizeDelta is the real height only while both vertical anchors are equal; on a stretched
    // container it is an offset, so that one is left alone. The height only grows here.
    if (container.sizeDelta().y < height && container.anchorMin().y == container.anchorMax().y) {
        container.SetSizeDelta({container.sizeDelta().x, height});
    }
}

// A pooled item of template `prefab` under `container` at `scale`, or null (logged).
template <class Item>
engine::Ref<Item> SpawnItem(const std::string& prefab, const engine::Ref<engine::RectTransform>& container,
                            float scale) {
    engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(prefab);
    if (!original || !container) {
        engine::Log::Game(engine::LogLevel::Error, "profile list: no template \"" + prefab + "\"");
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(original);
    copy->transform()->SetParent(container->transform(), false);
    copy->transform()->SetLocalScale({scale, scale, 1.0f});
    engine::Ref<Item> item = copy->GetComponent<Item>();
    if (!item) {
        engine::Log::Game(engine::LogLevel::Error,
                          "profile list: template \"" + prefab + "\" has no " + std::string(Item::typeName));
        // The copy has already left the pool, so it is handed back before null is returned.
        PoolManager::ReleaseObject(copy, true);
    }
    return item;
}

// The tap callback holds a pointer to the list's owner, so it is dropped before the item goes back
// for reuse elsewhere.
template <class Item> void ReleaseAll(std::vector<engine::Ref<Item>>& items) {
    for (const engine::Ref<Item>& item : items) {
        if (item) {
            item->onClickItem = nullptr;
            PoolManager::ReleaseObject(item->gameObject(), true);
        }
    }
    items.clear();
}

} // namespace

void PlayerInfoSettingUI2::InitAndStart() {
    if (const LocalData* saved = GlobalData::localData) {
        selectCountry = saved->playerCountry;
        selectPlayerIcon = saved->playerIcon;
    }
    // A fill still running from an earlier call would append to the same list as the new one, so
    // both are stopped first.
    StopLoadCountry();
    StopLoadHeadIcon();
    loadCountryCor = StartCoroutine(LoadCountry());
    loadHeadIconCor = StartCoroutine(LoadHeadIcon());
}

engine::Routine PlayerInfoSettingUI2::LoadCountry() {
    co_await engine::WaitForSeconds(FillDelay);
    const PlayerInfo* player = Player();
    const std::size_t count = player != nullptr ? player->countrys.size() : 0;
    engine::Ref<engine::RectTransform> content = countryScroller ? countryScroller->content : nullptr;
    for (std::size_t i = 0; i < count && content; ++i) {
        const CountryInfo& info = Player()->countrys[i];
        if (engine::Ref<PlayerCountryItem> item =
                SpawnItem<PlayerCountryItem>(countryPrefab, content, 1.0f)) {
            // selectCountry is read at each spawn, so a tap during the fill counts: a saved
            // country that arrives later is then no longer marked.
            item->InitItem(info.type, engine::Resources::Load<engine::Sprite>(info.icon.path), selectCountry);
            item->onClickItem = [this](PlayerCountryItem& clicked) { OnClickCountry(clicked); };
            // The cell comes from the number of items spawned, not from i, so an entry whose spawn
            // failed leaves no hole in the grid.
            PlaceInGrid(*engine::RectTransform::Of(item->gameObject()), static_cast<int32_t>(countrys.size()),
                        *content);
            if (item->isSelect) {
                selectCountryItem = item;
            }
            countrys.push_back(item);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine PlayerInfoSettingUI2::LoadHeadIcon() {
    co_await engine::WaitForSeconds(FillDelay);
    const PlayerInfo* player = Player();
    const std::size_t count = player != nullptr ? player->icons.size() : 0;
    for (std::size_t i = 0; i < count && headContainer; ++i) {
        const IconInfo& info = Player()->icons[i];
        if (engine::Ref<PlayerIconItem> item = SpawnItem<PlayerIconItem>(headPrefab, headContainer, 0.8f)) {
            item->InitItem(info.type, engine::Resources::Load<engine::Sprite>(info.icon.path),
                           selectPlayerIcon);
            item->onClickItem = [this](PlayerIconItem& clicked) { OnClickHeadIcon(clicked); };
            PlaceInGrid(*engine::RectTransform::Of(item->gameObject()),
                        static_cast<int32_t>(headIcons.size()), *headContainer);
            if (item->isSelect) {
                selectHeadIconItem = item;
            }
            headIcons.push_back(item);
        }
        co_await engine::NextFrame();
    }
}

// The tapped item has already marked itself; only the previous one has to be cleared. There may be
// none yet, when the saved country has not been spawned.
void PlayerInfoSettingUI2::OnClickCountry(PlayerCountryItem& item) {
    if (selectCountryItem && selectCountryItem.get() != &item) {
        selectCountryItem->UpdateItem(false);
    }
    selectCountryItem = engine::Ref<PlayerCountryItem>::From(&item);
    selectCountry = item.type;
}

void PlayerInfoSettingUI2::OnClickHeadIcon(PlayerIconItem& item) {
    if (selectHeadIconItem && selectHeadIconItem.get() != &item) {
        selectHeadIconItem->UpdateItem(false);
    }
    selectHeadIconItem = engine::Ref<PlayerIconItem>::From(&item);
    selectPlayerIcon = item.type;
}

void PlayerInfoSettingUI2::StopLoadCountry() {
    StopCoroutine(loadCountryCor);
    loadCountryCor = {};
}

void PlayerInfoSettingUI2::StopLoadHeadIcon() {
    StopCoroutine(loadHeadIconCor);
    loadHeadIconCor = {};
}

// The fills stop before the release; a routine left running would add new items to the emptied
// lists. The picked values themselves stay until InitAndStart reads the save again.
void PlayerInfoSettingUI2::CommonClose() {
    StopLoadCountry();
    StopLoadHeadIcon();
    ReleaseAll(countrys);
    ReleaseAll(headIcons);
    selectCountryItem = nullptr;
    selectHeadIconItem = nullptr;
}

} // namespace game
