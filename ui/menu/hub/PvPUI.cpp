/*
 * Builds the map choice for an arena mode and carries clicks on it back to the panel. PvPUI owns
 * the entries and the choice, and after a change hands the whole list to the scroll view, which
 * spreads it over its cells by position. Clicks return through callbacks in a context shared by
 * the cells. A purchase is paid and saved in the cell itself, which then reports it so the panel
 * can rebuild its list from the save. Position 0 is reserved for the random entry throughout.
 */
#include "ui/menu/hub/PvPUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/utils/EnumNames.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/SceneInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scene/Resources.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"

#include <string>
#include <utility>

namespace game {

namespace {

// Null means the assets are not there, which InitData handles by listing the random entry alone.
// Otherwise the pointer leads into the asset's own data, not to a copy.
const std::vector<LevelPVPData>* ModeMaps(LevelType type) {
    if (!GlobalData::assets || !GlobalData::assets->levelPvpData) {
        return nullptr;
    }
    return &GlobalData::assets->levelPvpData->GetMaps(type);
}

// GameMain and Splash are not maps to play here and get the word for random. Other maps use the
// display name from the scene data, or the enum member's name when there is no scene entry, so the
// label is still filled.
std::string MapName(SceneType map) {
    if (map == SceneType::GameMain || map == SceneType::Splash) {
        return MultiLanguage::Instance().GetWord(MultiLanguage::Config().Random);
    }
    const SceneInfo* scenes = GlobalData::assets ? GlobalData::assets->sceneData.get() : nullptr;
    const SceneItemData* scene = scenes != nullptr ? scenes->GetSceneData(map) : nullptr;
    return scene != nullptr ? scene->sceneDisplayName : std::string(EnumMemberName(map));
}

} // namespace

void PvPItem::Initialize(std::shared_ptr<PvPItemContext> context) {
    Context = std::move(context);
    // A filled listener list marks the cell as wired, so a later call changes only the context.
    if (!listeners.empty()) {
        return;
    }
    if (itemBtn) {
        listeners.emplace_back(itemBtn, itemBtn->onClick.AddListener([this] { OnClickItem(); }));
    }
    if (unlockButton) {
        listeners.emplace_back(unlockButton,
                               unlockButton->onClick.AddListener([this] { OnClickUnlockItem(); }));
    }
}

void PvPItem::OnDestroy() {
    for (const auto& [button, id] : listeners) {
        if (button) {
            button->onClick.RemoveListener(id);
        }
    }
    listeners.clear();
}

void PvPItem::UpdateContent(const PvPItemData& entry) {
    curentData = entry;
    // The cell at index 0 shows the random entry and keeps the icon it was authored with.
    if (mapIcon && Index != 0) {
        if (const SceneItemData* scene = GlobalData::GetSceneConfig(entry.mapType);
            scene && !scene->sceneIcon.empty()) {
            mapIcon->sprite = engine::Resources::Load<engine::Sprite>(scene->sceneIcon.path);
        }
    }
    widgets::SetText(mapTxt, MapName(entry.mapType));
    UpdateItem();
}

void PvPItem::UpdateItem() {
    const bool locked = !curentData.isUnlock;
    widgets::Show(lockGo, locked);
    widgets::Show(unlockButtonGo, locked);
    // The lock wins over the selection: a locked map shows no mark even if its entry is flagged as
    // selected.
    widgets::Show(selectIcon, !locked && curentData.isSelect);
    if (locked) {
        widgets::SetText(unlockText,
                         MultiLanguage::Instance().GetWord(UnlockLevelWord, curentData.unlockLevel));
        widgets::SetText(goldCount, std::to_string(curentData.UnlcokGoldCount));
    }
}

void PvPItem::OnClickItem() {
    // Locked maps do not react to the item button; they are handled by the unlock button.
    if (curentData.isSelect || !curentData.isUnlock) {
        return;
    }
    if (Context && Context->OnCellClick) {
        Context->OnCellClick(Index);
    }
}

void PvPItem::OnClickUnlockItem() {
    if (curentData.isUnlock) {
        return;
    }
    if (!IAPHandle::IsGoldEnough(curentData.UnlcokGoldCount)) {
        FPSUIControl::Instance()->ShowTipsUI(
            MultiLanguage::Instance().GetWord(MultiLanguage::Config().GoldnNotEnough));
        return;
    }
    LocalData* saved = GlobalData::localData;
    // The save is checked before the batch, so no gold is spent when there is nowhere to record
    // the unlock.
    if (saved == nullptr) {
        return;
    }
    // The price and the unlock are written in one go.
    saved->SaveInOneBatch([&] {
        IAPHandle::CostGold(curentData.UnlcokGoldCount, true);
        saved->pvpMapState[curentData.levelType].SetMapTypeUnlcok(curentData.mapType);
        saved->SavePVPUnlockState();
    });
    // The report has to follow the batch, because the panel rebuilds its list from the save and
    // must find the new unlock there. The cell's own entry is not changed here; it is replaced by
    // that rebuild.
    if (Context && Context->OnUnlcokClock) {
        Context->OnUnlcokClock(Index);
    }
}

void PvPScrollView::Awake() {
    GatherCells();
}

void PvPScrollView::GatherCells() {
    // The panel may fill the grid before the grid wakes: the cells are gathered on first use.
    if (!cells.empty()) {
        return;
    }
    cells = GetComponentsInChildren<PvPItem>(true);
    for (const engine::Ref<PvPItem>& cell : cells) {
        if (cell) {
            cell->Initialize(context);
        }
    }
}

void PvPScrollView::UpdateData(std::vector<PvPItemData> entries) {
    items = std::move(entries);
    RefreshItem();
}

void PvPScrollView::SelectCell(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(items.size())) {
        UpdateSelection(index);
    }
}

// The index kept here only serves to detect a change. The mark on a cell is drawn from isSelect in
// its entry, so the entries have to carry it.
void PvPScrollView::UpdateSelection(int32_t index) {
    if (index == context->SelectedIndex) {
        return;
    }
    context->SelectedIndex = index;
    RefreshItem();
    if (onSelectionChanged) {
        onSelectionChanged(index);
    }
}

void PvPScrollView::RefreshItem() {
    GatherCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) {
            continue;
        }
        cells[i]->gameObject()->SetActive(i < items.size());
        if (i < items.size()) {
            // Index has to be set before UpdateContent, which reads it to leave the random entry's
            // icon alone.
            cells[i]->Index = static_cast<int32_t>(i);
            cells[i]->UpdateContent(items[i]);
        }
    }
}

// The list must be built before SelectCell, which checks the index against it. Opening a mode thus
// starts on the random entry, whatever was chosen before.
void PvPUI::InitUI(LevelType type) {
    currentType = type;
    InitData(type);
    if (GlobalData::assets && GlobalData::assets->playerData) {
        widgets::SetText(des, MultiLanguage::Instance().GetWord(GlobalData::GetFunData(type).descLanguageID));
    }
    UpdateScrollView();
    SelectCell(0);
}

void PvPUI::InitData(LevelType type) {
    currentData.clear();
    // The random entry is added even without assets or a save, so the list is not empty after this
    // call and index 0 stays valid.
    currentData.push_back({SceneType::GameMain, type, true, true, 0, 0});
    const std::vector<LevelPVPData>* maps = ModeMaps(type);
    LocalData* saved = GlobalData::localData;
    if (maps != nullptr && saved != nullptr) {
        const PVPMapUnlockState& record = saved->pvpMapState[type];
        // The first pass adds the open maps and the second the locked ones, each in the asset's
        // order. With A open, B locked and C open, the list becomes random, A, C, B.
        for (const bool open : {true, false}) {
            for (const LevelPVPData& map : *maps) {
                if (record.GetUnlockState(map.sceneType, *maps, saved->currLevel) == open) {
                    currentData.push_back(
                        {map.sceneType, type, false, open, map.UnlcokMainTaskLevel, map.UnlcokGoldCount});
                }
            }
            if (open) {
                // Counted between the two passes, so it covers the random entry and the open maps:
                // 3 in the example above.
                maxUnlockCount = static_cast<int32_t>(currentData.size());
            }
        }
    } else {
        maxUnlockCount = 1;
    }
}

void PvPUI::UpdateScrollView() {
    if (!pvpScrollView) {
        return;
    }
    // The view gets a copy, so marks changed later in currentData show only after another call to
    // this method.
    pvpScrollView->UpdateData(currentData);
    pvpScrollView->OnCellClicked([this](int32_t index) { SelectCell(index); });
    pvpScrollView->OnUnlockButtonClicked([this](int32_t index) { OnUnlockClicked(index); });
}

void PvPUI::SelectCell(int32_t index) {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
    if (index < 0 || index >= static_cast<int32_t>(currentData.size())) {
        return;
    }
    for (std::size_t i = 0; i < currentData.size(); ++i) {
        currentData[i].isSelect = static_cast<int32_t>(i) == index;
    }
    selectSceneType = currentData[index].mapType;
    // Kept apart from selectSceneType, which may hold a real map drawn for the random entry and so
    // cannot tell the two cases apart.
    randomChosen = index == 0;
    // The random entry stays the one drawn as selected; the map comes from the open ones. A
    // mode with no open map keeps the random map, which the battle draws itself.
    if (index == 0 && maxUnlockCount > 1) {
        // Open maps sit right behind the random entry, so with maxUnlockCount at 4 they are at
        // positions 1 to 3. The draw starts at 1 to leave out the random entry itself.
        selectSceneType = currentData[engine::Random::Range(1, maxUnlockCount)].mapType;
    }
    UpdateScrollView();
}

void PvPUI::OnUnlockClicked(int32_t) {
    // The bought map joins the open part; the earlier choice (a map, or the random entry) stays
    // marked and keeps its start map.
    InitData(currentType);
    for (std::size_t i = 0; i < currentData.size(); ++i) {
        // The choice is found again by its map, since a purchase can shift positions. If C was at
        // 2 in random, A, C, B and B is bought, the list becomes random, A, B, C with C at 3. The
        // loop also clears the mark that InitData puts on the random entry.
        currentData[i].isSelect = randomChosen ? i == 0 : i > 0 && currentData[i].mapType == selectSceneType;
    }
    UpdateScrollView();
}

} // namespace game
