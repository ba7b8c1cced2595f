/*
 * Splits a list of goods into at most one weapon and a list of the rest, then shows them on one or
 * two pages built from instantiated widgets. ShowItems fills the shared state and reaches Show at
 * once or through a delayed routine; each button click then turns to the goods page or finishes.
 * runId goes up at every opening and every finish, so a step that outlives its opening can tell.
 * Finish is the one way out, reached from the button or from being disabled while open.
 */
#include "ui/battle/popups/ItemGetUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "services/ads/AdManager.h"
#include "ui/battle/opener/UIText.h"
#include "ui/menu/widgets/GoodItem.h"

#include <algorithm>

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::string Word(int32_t id) {
    return MultiLanguage::Instance().GetWord(id);
}

// An empty reference gives null without asking the resource loader.
engine::Ref<engine::Sprite> LoadSprite(const SpriteRef& ref) {
    return ref.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(ref.path);
}

// The weapon and prop definitions, or null when the data assets are not loaded.
const WeaponBaseItem* WeaponOf(const GoodsConfigDefine& goods) {
    if (!GlobalData::assets || !GlobalData::assets->weaponData) {
        return nullptr;
    }
    if (goods.Type == GoodsClassType::Weapon) {
        return GlobalData::GetWeaponCfg(goods.WeaponType);
    }
    // Every type but Weapon is looked up by ZombieType, so pass only goods that IsWeaponClass
    // accepts.
    return GlobalData::GetWeaponCfg(goods.ZombieType);
}

const PropItemData* PropOf(FPSPropType type) {
    return GlobalData::assets && GlobalData::assets->propData ? GlobalData::GetPropCfg(type) : nullptr;
}

bool IsWeaponClass(GoodsClassType type) {
    return type == GoodsClassType::Weapon || type == GoodsClassType::Zombie;
}

// The saved unlock energy of a gun and its cost (0 without a row).
std::pair<int32_t, int32_t> GunEnergy(FPSShooterWeaponType gun) {
    const WeaponsDefine* row = GlobalData::tableData
                                   ? GlobalData::tableData->GetWeaponsByID(static_cast<int32_t>(gun), nullptr)
                                   : nullptr;
    int32_t energy = 0;
    if (GlobalData::localData != nullptr) {
        // A gun without a saved state counts as 0 energy; find is used so that looking adds no
        // entry to the save.
        auto found = GlobalData::localData->shotWeaponState.find(gun);
        energy = found != GlobalData::localData->shotWeaponState.end() ? found->second.energy : 0;
    }
    return {energy, row != nullptr ? row->UnlockEnergyCost : 0};
}

} // namespace

void ItemGetUI::ShowItems(const GoodsList& types, float delay) {
    ClearWidgets();
    // Makes a delayed show still pending from an earlier opening do nothing when it wakes.
    ++runId;
    open = true;
    AdManager::SetBannerAdVisibled(false);
    showDatas.clear();
    // Until a page is up showedWeapon stays false, so a click during the delay closes the pop-up
    // instead of turning the page.
    showWeapon = showedWeapon = false;
    weaponConfig = nullptr;
    weaponCount = -1;
    for (const auto& [goods, count] : types) {
        const GoodsConfigDefine* row =
            GlobalData::tableData
                ? GlobalData::tableData->GetGoodsConfigByID(static_cast<int32_t>(goods), nullptr)
                : nullptr;
        // An unknown id is logged and skipped, so one bad entry does not stop the others from
        // being shown.
        if (row == nullptr) {
            engine::Log::Game(engine::LogLevel::Error, "ItemGetUI: goods " +
                                                           std::to_string(static_cast<int32_t>(goods)) +
                                                           " has no \"GoodsConfig\" row; it is not shown");
            continue;
        }
        if (row->Type == GoodsClassType::None) {
            continue;
        }
        if (IsWeaponClass(row->Type)) {
            showWeapon = true; // a later weapon replaces an earlier one
            weaponConfig = row;
            weaponCount = count;
        } else {
            // The row is kept by pointer, not copied, so the table must stay loaded until the
            // goods page has been drawn.
            showDatas.emplace_back(row, count);
        }
    }
    SetText(title, Word(MultiLanguage::Config().Congratulations));
    // The started routine is tested as well: if none could start, the page shows at once rather
    // than not at all.
    if (delay > 0.0f && StartCoroutine(ShowAfter(delay, runId))) {
        return;
    }
    Show();
}

engine::Routine ItemGetUI::ShowAfter(float delay, int64_t run) {
    co_await engine::WaitForSeconds(delay);
    // Closing or reopening during the wait changes runId. For example, a show started as run 5
    // finds 6 after a close and leaves the screen alone.
    if (run == runId) {
        Show();
    }
}

void ItemGetUI::Show() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::UIReward);
    if (showWeapon) {
        ShowWeaponPage();
        return;
    }
    // With no weapon the goods page is the first page, so it sets the flag too. ShowGoodsPage
    // empties showDatas, which makes the next click close.
    showedWeapon = true;
    ShowGoodsPage();
}

void ItemGetUI::ShowWeaponPage() {
    SetShown(weaponRoot, true);
    SetShown(propRoot, false);
    showedWeapon = true;
    // The label only when the goods page follows.
    ShowPageLabel("1/2", !showDatas.empty());
    engine::Ref<engine::GameObject> widget = AddWidget(weaponPrefab, weaponRoot);
    engine::Ref<GoodItem> item = widget ? widget->GetComponent<GoodItem>() : nullptr;
    // Not null here: ShowItems sets weaponConfig together with showWeapon, and Show comes here
    // only when that flag is set.
    const GoodsConfigDefine& goods = *weaponConfig;
    const WeaponBaseItem* weapon = WeaponOf(goods);
    if (item) {
        // The count of -1 that stands for a whole weapon is passed on as 1.
        item->SetIcon(weapon ? weapon->weaponName : std::string(),
                      weapon ? LoadSprite(weapon->weaponIcon) : nullptr, std::max(weaponCount, 1), goods.ID);
    }
    // The energy bar needs a Weapon row and a real count: 30 shows the bar and "+30", while -1 or
    // a Zombie row hides both.
    const bool energy = goods.Type == GoodsClassType::Weapon && weaponCount != -1;
    ShowEnergy(energy);
    if (energy) {
        const auto [saved, cost] = GunEnergy(goods.WeaponType);
        if (pieceSlider) {
            pieceSlider->SetMinValue(0.0f);
            pieceSlider->SetMaxValue(1.0f);
            // The bar shows the saved total against the cost, not the amount just received: 30 of
            // 120 gives 0.25, and 150 of 120 is held at 1. A cost of 0 shows a full bar and avoids
            // the division.
            pieceSlider->SetValue(cost > 0 ? std::clamp(static_cast<float>(saved) / cost, 0.0f, 1.0f) : 1.0f);
        }
        SetText(pieceText, "+" + GroupedNumber(weaponCount));
    }
    if (item && item->countText) {
        item->countText->gameObject()->SetActive(false); // the whole weapon, or the energy below
    }
    SetText(buttonText, Word(MultiLanguage::Config().Get));
}

void ItemGetUI::ShowGoodsPage() {
    // Removes the weapon page's widget, which would otherwise stay under weaponRoot, the root that
    // a single item uses again.
    ClearWidgets();
    ShowEnergy(false);
    ShowPageLabel("2/2", showWeapon && !showDatas.empty());
    // An empty list takes the other branch and draws no widgets; that happens when every entry was
    // skipped.
    if (showDatas.size() == 1) {
        SetShown(weaponRoot, true);
        SetShown(propRoot, false);
        ShowSingleItem(*showDatas.front().first, showDatas.front().second);
    } else {
        SetShown(weaponRoot, false);
        SetShown(propRoot, true);
        // Centres the row on the root. Three goods at spacing 200 start at -200 and land on -200,
        // 0 and 200; two land on -100 and 100. For an empty list the value is not used, as the
        // loop does not run.
        const float first = -rowSpacing * static_cast<float>(showDatas.size() - 1) / 2.0f;
        for (std::size_t i = 0; i < showDatas.size(); ++i) {
            const auto& [goods, count] = showDatas[i];
            engine::Ref<engine::GameObject> widget = AddWidget(propPrefab, propRoot);
            engine::Ref<GoodItem> item = widget ? widget->GetComponent<GoodItem>() : nullptr;
            // The position comes from the index, so an entry without a usable widget leaves a gap
            // and the others keep their places.
            if (!item) {
                continue;
            }
            widget->transform()->SetLocalPosition({first + rowSpacing * static_cast<float>(i), 0.0f, 0.0f});
            // Gold takes its name and sprite from the language table and an authored field; every
            // other type here is looked up as a prop.
            if (goods->Type == GoodsClassType::Gold) {
                item->SetIcon(Word(MultiLanguage::Config().Gold), goldSprite, count, goods->ID);
            } else {
                const PropItemData* prop = PropOf(goods->PropType);
                item->SetIcon(prop ? prop->propName : std::string(),
                              prop ? LoadSprite(prop->uiSprite) : nullptr, count, goods->ID);
            }
        }
    }
    SetText(buttonText, Word(MultiLanguage::Config().Get));
    // Cleared only after drawing, since the entries are read above. The empty list is what tells
    // OnCloseClick that no page is left.
    showDatas.clear();
}

// One entry drawn large: gold, or a prop (its count hidden when 0).
void ItemGetUI::ShowSingleItem(const GoodsConfigDefine& goods, int32_t count) {
    // Uses the large template, so this widget is filed in weaponShowItem even though it shows gold
    // or a prop.
    engine::Ref<engine::GameObject> widget = AddWidget(weaponPrefab, weaponRoot);
    engine::Ref<GoodItem> item = widget ? widget->GetComponent<GoodItem>() : nullptr;
    if (!item) {
        return;
    }
    if (goods.Type == GoodsClassType::Gold) {
        item->SetIcon(Word(MultiLanguage::Config().Gold), goldSprite, count, goods.ID);
    } else {
        const PropItemData* prop = PropOf(goods.PropType);
        item->SetIcon(prop ? prop->propName : std::string(), prop ? LoadSprite(prop->uiSprite) : nullptr,
                      count, goods.ID);
    }
    SetText(item->countText, "+" + GroupedNumber(count));
    if (item->countText) {
        item->countText->gameObject()->SetActive(count != 0);
    }
}

void ItemGetUI::ShowPageLabel(const char* label, bool shown) {
    SetText(desTexT, label);
    if (desTexT) {
        desTexT->gameObject()->SetActive(shown);
    }
}

void ItemGetUI::ShowEnergy(bool shown) {
    if (pieceSlider) {
        pieceSlider->gameObject()->SetActive(shown);
    }
    if (pieceText) {
        pieceText->gameObject()->SetActive(shown);
    }
}

// Instantiates a template under the root and files the widget by comparing the path with
// weaponPrefab, so that ClearWidgets can find it. Gives null when the template or the root is
// missing, which callers must check.
engine::Ref<engine::GameObject> ItemGetUI::AddWidget(const std::string& prefab,
                                                     const engine::Ref<engine::GameObject>& root) {
    engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(prefab);
    if (!original || !root) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> widget = engine::Object::Instantiate(original, root->transform(), false);
    widget->SetActive(true);
    widget->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    (prefab == weaponPrefab ? weaponShowItem : propGameobjects).push_back(widget);
    return widget;
}

void ItemGetUI::ClearWidgets() {
    for (auto* list : {&propGameobjects, &weaponShowItem}) {
        for (const engine::Ref<engine::GameObject>& widget : *list) {
            // A widget may already be gone, for instance destroyed along with its root, so each
            // reference is tested.
            if (widget) {
                engine::Object::Destroy(widget);
                // Hidden as well as destroyed, so that old widgets do not show beside the new page
                // if destruction is carried out later.
                widget->SetActive(false);
            }
        }
        list->clear();
    }
}

void ItemGetUI::OnCloseClick() {
    // Ignores a click that arrives after the close, which would otherwise finish twice.
    if (!open) {
        return;
    }
    if (showedWeapon && !showDatas.empty()) {
        ShowGoodsPage();
        return;
    }
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    Finish(true);
}

void ItemGetUI::Finish(bool release) {
    // Cleared before the callback and the release, so that an OnDisable they cause does not finish
    // this opening again.
    open = false;
    ++runId;
    ClearWidgets();
    ShowEnergy(false);
    // Moved out and emptied before it is called, so the callback can set a new onClose for another
    // opening without losing it. The explicit null is needed because a moved-from function has no
    // guaranteed state.
    std::function<void()> callback = std::move(onClose);
    onClose = nullptr;
    if (!release) {
        return; // taken away: nobody is waiting any more
    }
    const int64_t run = runId;
    engine::Ref<ItemGetUI> self = engine::Ref<ItemGetUI>::From(this);
    if (callback) {
        callback();
    }
    // The callback may destroy the pop-up or open it again. If this finish set runId to 4 and the
    // callback reopened it as 5, the release is skipped and the new opening stays up.
    if (self && runId == run) {
        PoolManager::ReleaseObject(gameObject());
    }
}

void ItemGetUI::OnEnable() {
    // Paired with the removal in OnDisable, so a pooled instance that is enabled again does not
    // react twice to one click.
    if (closeButton) {
        closeButton->onClick.AddListener(this, &ItemGetUI::OnCloseClick);
    }
}

void ItemGetUI::OnDisable() {
    if (closeButton) {
        closeButton->onClick.RemoveListener(this, &ItemGetUI::OnCloseClick);
    }
    // After a normal close open is already false; only an opening cut short is finished here,
    // without a release.
    if (open) {
        Finish(false);
    }
}

void ItemGetUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
