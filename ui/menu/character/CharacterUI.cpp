/*
 * Runs the character screen from opening to closing: InitUI builds the weapon and character lists,
 * prepares the side panels and then shows a page. ShowPage is the single place that switches
 * roots, tabs and scroll views, and it tells the weapon and buy panels through global events
 * whether to show. Taps come back from the scroll views as list indices, which the handlers check
 * before they change the selection or the save. currentSelectIndex links the character list to the
 * talent text and the buy panel, both of which read it through Selected. OnCloseCommon undoes the
 * opening and returns the screen to its pool.
 */
#include "ui/menu/character/CharacterUI.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/EnumNames.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Ease.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/menu/PlayerAttributeItemUI.h"
#include "ui/menu/character/CharacterPanels.h"
#include "ui/menu/character/CharacterStateRules.h"
#include "ui/menu/weapons/WeaponModelController.h"
#include "ui/menu/widgets/GoldRootUI.h"

#include <utility>

namespace game {

namespace {

// Null when there is no current stage, so callers test the result before using it.
WeaponModelController* Stage() {
    return WeaponModelController::Current();
}

void Play(UIAudioClipType clip) {
    FPSBattleAudioControl::Instance()->PlayUISound(clip);
}

bool IsTrial(const WeaponScrollItemData& entry) {
    // An entry holds either a gun or a melee weapon, and IsGun decides which of the two types is
    // looked up.
    return entry.IsGun() ? BattleData::Player.IsAdTryWeapon(entry.shotData->type)
                         : BattleData::Player.IsAdTryWeapon(entry.meleeType);
}

std::string Word(int32_t id) {
    return MultiLanguage::Instance().GetWord(id);
}

} // namespace

void CharacterUI::Awake() {
    // Gathered once and kept when the pooled screen is used again; the order found here decides
    // which attribute each row gets in InitUI.
    if (attributes.empty()) {
        attributes = GetComponentsInChildren<PlayerAttributeItemUI>(true);
    }
}

// opening

void CharacterUI::InitUI(int32_t pageIndex, std::function<void()> closeCallback) {
    onClose = std::move(closeCallback);
    // Lets OnCloseCommon run once for this opening.
    isOpen = true;
    AdManager::SetBannerAdVisibled(false);
    if (goldRootUI) {
        goldRootUI->UpdateGoldWhitAni(false, false);
    }
    // Both lists must be filled before ShowPage below, which hands them to the scroll views.
    BuildOwnedWeapons();
    BuildCharacters();
    std::size_t row = 0;
    for (PlayerAttributeType attribute : EnumValues<PlayerAttributeType>()) {
        // The row index moves only when an attribute is placed, so skipping None leaves no gap:
        // for None, A, B the rows 0 and 1 get A and B. Attributes beyond the last row are dropped.
        if (attribute != PlayerAttributeType::None && row < attributes.size()) {
            attributes[row++]->InitUI(attribute, [this](bool ani) { UpdateGold(ani); });
        }
    }
    if (weaponPanel) {
        weaponPanel->InitUI();
    }
    // The buy panel has to exist before ShowPage sends its show or hide event, since it listens
    // only from its creation. The 0 is a placeholder until that event brings the real cost.
    FPSUIControl::Instance()->ShowCharacterUnlcokUI(0);
    if (WeaponModelController* stage = Stage(); stage != nullptr && GlobalData::localData != nullptr) {
        stage->ShowPersonModelWithWeapon(
            GlobalData::localData->characterState.GetCharacterModeType(FactionType::VB),
            FPSWeaponEquipState::Equip2MainSlot);
    }
    // An unknown index falls back to the first page: 7 opens OwnedWeapons.
    ShowPage(pageIndex == Talents || pageIndex == Characters ? pageIndex : OwnedWeapons);
}

// Firearms (never the rocket launcher or the mounted gatling) and melee-slot weapons the player
// owns or has on trial, in the weapons asset's order.
void CharacterUI::BuildOwnedWeapons() {
    // Cleared before the asset check, so missing assets leave an empty list and not the previous
    // opening's weapons.
    ownedWeaponItemDatas.clear();
    if (!GlobalData::assets || !GlobalData::assets->weaponData) {
        return;
    }
    for (const ShooterWeaponItem& gun : GlobalData::assets->weaponData->shooterWeapons) {
        if (gun.type == FPSShooterWeaponType::RPG || gun.type == FPSShooterWeaponType::Changeless_Gatling) {
            continue;
        }
        WeaponScrollItemData entry(gun.weaponType, gun);
        // The entry is built first because both the unlock check and the trial check read from it.
        if (entry.GetWeaponIsUnlock() || IsTrial(entry)) {
            ownedWeaponItemDatas.push_back(std::move(entry));
        }
    }
    for (const MeleeWeaponItem& melee : GlobalData::assets->weaponData->meleeWeapons) {
        if (!melee.IsEquipToSlot(FPSWeaponEquipState::Equip2MeleeSlot)) {
            continue;
        }
        WeaponScrollItemData entry(melee.type, melee, EquipUIItemType::Melee);
        if (entry.GetWeaponIsUnlock() || IsTrial(entry)) {
            ownedWeaponItemDatas.push_back(std::move(entry));
        }
    }
}

// One entry per CharacterFaction row; the model VB wears is the selected one.
void CharacterUI::BuildCharacters() {
    characterDatas.clear();
    if (!GlobalData::tableData || GlobalData::localData == nullptr) {
        return;
    }
    const CharacterStateRules rules(*GlobalData::tableData);
    const CharacterModeType worn =
        GlobalData::localData->characterState.GetCharacterModeType(FactionType::VB);
    for (const CharacterFactionDefine& row : GlobalData::tableData->CharacterFaction) {
        CharacterItemData& entry = characterDatas.emplace_back();
        entry.characterType = row.Type;
        entry.factionType = row.Faction;
        entry.characterModeType = row.ModelType;
        // For a model unlocked by advertisements this is a number of advertisements, not gold.
        entry.cost = rules.ModelCost(row.ModelType);
        entry.isSelect = row.ModelType == worn;
        if (entry.isSelect) {
            // The entry is already in the list, so its index is the size less one: the third row
            // gives 2.
            currentSelectIndex = static_cast<int32_t>(characterDatas.size()) - 1;
        }
    }
}

// pages

void CharacterUI::ShowPage(int32_t page) {
    currentPage = page;
    widgets::Show(weaponRoot, page == OwnedWeapons);
    widgets::Show(characterRoot, page == Characters);
    widgets::Show(talentRoot, page == Talents);
    // The order must match the Page values, because the loop compares the array index with the
    // page number.
    const std::array<engine::Ref<CharacterTabItem>, 3> tabs{weaponTab, characterTab, talentTab};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]) {
            tabs[i]->UpdateData(static_cast<int32_t>(i) == page);
        }
    }
    // Sent for each page, so leaving the owned weapons also hides the weapon panel.
    vp_GlobalEvent<bool>::Send(EventData::MAIN_CharacterWeaponUIShow, page == OwnedWeapons);
    if (page == OwnedWeapons && ownedWeaponScrollView) {
        std::vector<WeaponScrollItemData*> shown;
        for (WeaponScrollItemData& entry : ownedWeaponItemDatas) {
            // The view gets pointers into ownedWeaponItemDatas, so that vector must not grow or be
            // cleared while the view still holds them. Pushing in order keeps a cell's index equal
            // to the entry's index, which OnEquip relies on.
            shown.push_back(&entry);
        }
        ownedWeaponScrollView->UpdateData(std::move(shown));
    }
    if (page == Characters) {
        if (characterScrollView) {
            characterScrollView->UpdateData(characterDatas);
        }
        SetTalent();
        SendBuyPanelState();
    } else {
        // The other pages have no model to buy, so the panel is hidden with a neutral cost and
        // model.
        vp_GlobalEvent<bool, int32_t, CharacterModeType>::Send(EventData::MAIN_CharacterUnlockUIShow, false,
                                                               0, CharacterModeType::None);
    }
}

const CharacterItemData* CharacterUI::Selected() const {
    // The pointer is good only until characterDatas is rebuilt; an index outside the list gives
    // null, which callers test.
    return currentSelectIndex >= 0 && currentSelectIndex < static_cast<int32_t>(characterDatas.size())
               ? &characterDatas[static_cast<std::size_t>(currentSelectIndex)]
               : nullptr;
}

// The buy panel shows while the selected model is locked.
void CharacterUI::SendBuyPanelState() {
    const CharacterItemData* entry = Selected();
    // False also when nothing is selected, so the entry is read below only when it is not null.
    const bool locked =
        entry != nullptr && GlobalData::localData != nullptr &&
        !GlobalData::localData->characterState.GetCharacterModelTypeIsUnlock(entry->characterModeType);
    vp_GlobalEvent<bool, int32_t, CharacterModeType>::Send(
        EventData::MAIN_CharacterUnlockUIShow, locked, locked ? entry->cost : 0,
        locked ? entry->characterModeType : CharacterModeType::None);
}

void CharacterUI::SetTalent() {
    const CharacterItemData* entry = Selected();
    const CharacterDefine* row =
        entry != nullptr && GlobalData::tableData
            ? CharacterStateRules(*GlobalData::tableData).FindCharacter(entry->characterType)
            : nullptr;
    // With no row the texts and icons keep what they showed before.
    if (row == nullptr) {
        return;
    }
    widgets::SetText(talentDes, Word(row->DescLangID));
    if (row->AttributeType != CharacterAttributeType::None) {
        // A value of 10 adds +10% after the attribute's text, coloured through a rich-text tag
        // built from greenColor.
        widgets::SetText(talentText, Word(row->AttributeLangID) + "<color=#" + greenColor + ">+" +
                                         std::to_string(row->AttributeValue) + "%</color>");
    } else {
        widgets::SetText(talentText, Word(row->AttributeLangID));
    }
    // At most one icon shows; an attribute of another type hides both.
    widgets::Show(iconBullet, row->AttributeType == CharacterAttributeType::ClipSize);
    widgets::Show(iconDamage, row->AttributeType == CharacterAttributeType::Damage);
}

// owned weapons

void CharacterUI::OnEquip(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(ownedWeaponItemDatas.size())) {
        return;
    }
    Play(UIAudioClipType::Btn);
    WeaponScrollItemData& entry = ownedWeaponItemDatas[static_cast<std::size_t>(index)];
    // Equipped first, so the state sent in the event is read after the change.
    entry.WeaponEquip();
    vp_GlobalEvent<FPSWeaponEquipState>::Send(EventData::MAIN_CharacterUpdateWeapon, entry.GetEquipState());
    if (ownedWeaponScrollView) {
        // The view already points at these entries, so a redraw is enough and no new list is
        // needed.
        ownedWeaponScrollView->Refresh();
    }
}

// A tap on a weapon cell only brings it to the middle; equipping goes through OnEquip.
void CharacterUI::OnCellClick(int32_t index) {
    Play(UIAudioClipType::BtnEquip);
    if (ownedWeaponScrollView) {
        ownedWeaponScrollView->ScrollTo(index, 0.5f, engine::Ease::Linear, Alignment::Middle);
    }
}

// characters

void CharacterUI::SelectCharacter(int32_t index) {
    // One pass clears the old mark and sets the new one, keeping isSelect in step with
    // currentSelectIndex. The index is checked by the caller; one out of range would leave nothing
    // selected.
    for (std::size_t i = 0; i < characterDatas.size(); ++i) {
        characterDatas[i].isSelect = static_cast<int32_t>(i) == index;
    }
    currentSelectIndex = index;
}

void CharacterUI::OnClickCharacterItem(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(characterDatas.size())) {
        return;
    }
    // Must come before SetTalent and SendBuyPanelState, which both read the selection. Selecting
    // is a preview: nothing is worn or saved here, so locked models can be viewed too.
    SelectCharacter(index);
    if (characterScrollView) {
        characterScrollView->UpdateData(characterDatas);
    }
    SetTalent();
    SendBuyPanelState();
    if (WeaponModelController* stage = Stage()) {
        stage->ShowPersonModelWithWeapon(characterDatas[static_cast<std::size_t>(index)].characterModeType,
                                         FPSWeaponEquipState::UnEquip);
    }
}

void CharacterUI::OnCharacterEquip(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(characterDatas.size()) ||
        GlobalData::localData == nullptr) {
        return;
    }
    const CharacterItemData& entry = characterDatas[static_cast<std::size_t>(index)];
    if (!GlobalData::localData->characterState.GetCharacterModelTypeIsUnlock(entry.characterModeType)) {
        return; // a locked model is bought on the buy panel, never worn for free
    }
    // The model is recorded for the faction of its own row, which need not be VB.
    GlobalData::localData->characterState.SetCharacterModeType(entry.factionType, entry.characterModeType);
    GlobalData::localData->SaveCharacterState();
    // Reuses the tap path to redraw the list, talent, buy panel and stage, after the save data has
    // changed.
    OnClickCharacterItem(index);
}

// The buy panel has spent the gold, unlocked the model and let its side wear it in one save.
void CharacterUI::UnlockSuccess() {
    // The selected model now counts as unlocked, so this sends false and hides the buy panel.
    SendBuyPanelState();
    if (characterScrollView) {
        characterScrollView->Refresh();
    }
}

void CharacterUI::UpdateGold(bool ani) {
    // The attribute rows call this through the callback given in InitUI, so a change in one row
    // redraws them all before the gold display is told.
    for (const engine::Ref<PlayerAttributeItemUI>& attribute : attributes) {
        attribute->UpdateUI();
    }
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, ani, ani);
}

// closing

void CharacterUI::OnClose() {
    Play(UIAudioClipType::Btn);
    OnCloseCommon();
}

void CharacterUI::OnCloseCommon() {
    // A second close does nothing, so the object is released to the pool once and the callback
    // runs once per opening.
    if (!isOpen) {
        return;
    }
    isOpen = false;
    vp_GlobalEvent<>::Send(EventData::MAIN_CharacterUIClose);
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
    if (WeaponModelController* stage = Stage()) {
        stage->HidePersonModel(false);
    }
    if (ownedWeaponScrollView) {
        // The view must drop its pointers before the entries behind them are destroyed on the next
        // step.
        ownedWeaponScrollView->UpdateData({});
    }
    ownedWeaponItemDatas.clear();
    for (const engine::Ref<PlayerAttributeItemUI>& attribute : attributes) {
        attribute->DisposeUI();
    }
    // Taken out of the member before the release, so the pooled screen keeps no old callback. It
    // is called last, when closing is finished, so it may open this screen again without its new
    // state being cleared.
    std::function<void()> close = std::exchange(onClose, nullptr);
    PoolManager::ReleaseObject(gameObject());
    if (close) {
        close();
    }
}

// wiring

void CharacterUI::OnEnable() {
    Wire(true);
}

void CharacterUI::OnDisable() {
    Wire(false);
}

// OnEnable and OnDisable call this in pairs, so a screen reused from the pool does not collect
// duplicate handlers. Unregister is given the same object and method as Register so that it can
// match the entry.
void CharacterUI::Wire(bool on) {
    using Handler = std::function<void(int32_t)>;
    if (on) {
        vp_GlobalEvent<>::Register(EventData::MAIN_CharacterUnlockSuccess,
                                   {this, &CharacterUI::UnlockSuccess});
        handlers.Attach(closeBtn, [this] { OnClose(); });
        handlers.Attach(weaponBtn, [this] { ShowPage(OwnedWeapons); });
        handlers.Attach(characterBtn, [this] { ShowPage(Characters); });
        handlers.Attach(talentBtn, [this] { ShowPage(Talents); });
    } else {
        vp_GlobalEvent<>::Unregister(EventData::MAIN_CharacterUnlockSuccess,
                                     {this, &CharacterUI::UnlockSuccess});
        handlers.DetachAll();
    }
    if (ownedWeaponScrollView) {
        // An empty Handler replaces the callback when switching off, so the view no longer holds a
        // lambda that captured this screen.
        ownedWeaponScrollView->OnCellClicked(on ? Handler([this](int32_t i) { OnCellClick(i); }) : Handler());
        ownedWeaponScrollView->OnEquipClicked(on ? Handler([this](int32_t i) { OnEquip(i); }) : Handler());
    }
    if (characterScrollView) {
        characterScrollView->OnCellClicked(on ? Handler([this](int32_t i) { OnClickCharacterItem(i); })
                                              : Handler());
        characterScrollView->OnEquipClicked(on ? Handler([this](int32_t i) { OnCharacterEquip(i); })
                                               : Handler());
    }
}

} // namespace game
