/*
 * Runs the weapon screen around one selection: a slot, and a pointer to an entry in the lists this
 * object owns. Tabs and the opening mode go through SelectSlot, which fills the grid and then acts
 * as a click on a cell; OnCellClick moves the pointer and redraws the panel. The button handlers
 * act on that entry and redraw the parts their action affects. Dialogs and advertisements answer
 * through callbacks, which read the selection as it is at that time.
 */
#include "ui/menu/weapons/WeaponUI.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/enums/ModeFunctionType.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "data/wallet/RewardGoldAmounts.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "data/weapons/WeaponRecords.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Ease.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/battle/opener/UIText.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"
#include "ui/menu/weapons/WeaponGrid.h"
#include "ui/menu/weapons/WeaponModelController.h"
#include "ui/menu/weapons/WeaponWidgets.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <cstdio>
#include <utility>

namespace game {

namespace {

std::string Word(int32_t id) {
    return MultiLanguage::Instance().GetWord(id);
}

std::string TwoDecimals(float value) {
    char text[32];
    // A value too long for the buffer is cut at 31 characters, not written past its end; 0.126
    // becomes "0.13".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

void SendUpdateGold(bool ani) {
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, ani, false);
}

void PlayButton() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
}

// The four bars' attributes by entry kind: damage, ammunition, weight and fire-rate bars.
std::array<WeaponAttributeType, 4> BarAttributes(const WeaponScrollItemData& entry) {
    using A = WeaponAttributeType;
    // The order follows damageCell, ammoCell, weightCell and fireRateCell in
    // UpdateWeaponProerpyUI, so a zombie shows its health in the first bar and its attack distance
    // in the second.
    if (entry.equipType == EquipUIItemType::Zombie) {
        return {A::MaxHealth, A::AttackDistance, A::MovingSpeed, A::AttackSpeed};
    }
    if (entry.equipType == EquipUIItemType::Melee) {
        return {A::WeaponDamage, A::AttackDistance, A::MovingSpeed, A::AttackSpeed};
    }
    return {A::WeaponDamage, A::CartridgeMax, A::MovingSpeed, A::AttackSpeed};
}

// The entry selected when the screen opens in `mode`: its slot, or none for a mode that opens
// on no slot.
FPSWeaponEquipState OpeningSlot(LevelType mode) {
    switch (mode) {
    case LevelType::Mission:
    case LevelType::PVPTeam:
    case LevelType::Skyscraper:
    case LevelType::PVPPersonal:
    case LevelType::PVPBlasting:
        return FPSWeaponEquipState::Equip2MainSlot;
    case LevelType::PVPMelee:
    case LevelType::PVPElimination:
        return FPSWeaponEquipState::Equip2MeleeSlot;
    case LevelType::PVPSniper:
        return FPSWeaponEquipState::Equip2SniperSlot;
    case LevelType::PVPZombie:
        return FPSWeaponEquipState::Equip2ZombieSlot;
    default:
        // ResetState takes UnEquip as "select nothing": the tab buttons are still shown or hidden,
        // but the selection and the grid stay as they were.
        return FPSWeaponEquipState::UnEquip;
    }
}

} // namespace

// Member pointers let one static table serve any instance of the screen. A tab's position here is
// also the index of its listener id in tabListeners, so a seventh tab needs both arrays made
// larger.
const std::array<WeaponUI::Tab, 6>& WeaponUI::TabsInOrder() {
    static const std::array<Tab, 6> tabs{{
        {FPSWeaponEquipState::Equip2MainSlot, &WeaponUI::mainSlotBtn, &WeaponUI::mainTab},
        {FPSWeaponEquipState::Equip2SniperSlot, &WeaponUI::secSlotBtn, &WeaponUI::secTab},
        {FPSWeaponEquipState::Equip2ShotgunSlot, &WeaponUI::handgunBtn, &WeaponUI::handgunTab},
        {FPSWeaponEquipState::Equip2MeleeSlot, &WeaponUI::meleeBtn, &WeaponUI::meleeTab},
        {FPSWeaponEquipState::Equip2ZombieSlot, &WeaponUI::specialBtn, &WeaponUI::zombieTab},
        {FPSWeaponEquipState::Equip2PropSlot, &WeaponUI::propBtn, &WeaponUI::propTab},
    }};
    return tabs;
}

WeaponLists& WeaponUI::Lists() {
    // Built at most once, and only when both data sets are present. The grid and currentData point
    // into these lists, so building them again would leave those pointers dangling.
    if (!built && GlobalData::assets && GlobalData::assets->weaponData && GlobalData::assets->propData) {
        lists = WeaponLists::Build(*GlobalData::assets->weaponData, *GlobalData::assets->propData);
        built = true;
    }
    return lists;
}

WeaponModelController* WeaponUI::Stage() const {
    return WeaponModelController::Current();
}

// opening

void WeaponUI::ResetData() {
    // Changes the entries without drawing anything, so a visible screen needs a redraw afterwards;
    // ShowCharacterWeaponUI gets it by calling ResetState next.
    Lists().EndTrials();
}

void WeaponUI::ResetState(LevelType mode, int32_t level) {
    currentSelectMode = mode;
    currentSelectLevel = level;
    // The melee and zombie tabs both depend on WeaponMelee, and the zombie tab is also held to
    // PVPZombie below. With that function enabled, PVPZombie shows both tabs and Mission shows
    // only the melee one. The order of rows does not matter, as tabs are matched by slot.
    const std::pair<FPSWeaponEquipState, ModeFunctionType> shown[] = {
        {FPSWeaponEquipState::Equip2MainSlot, ModeFunctionType::WeaponRifie},
        {FPSWeaponEquipState::Equip2SniperSlot, ModeFunctionType::WeaponSniper},
        {FPSWeaponEquipState::Equip2ShotgunSlot, ModeFunctionType::WeaponShotgun},
        {FPSWeaponEquipState::Equip2MeleeSlot, ModeFunctionType::WeaponMelee},
        {FPSWeaponEquipState::Equip2ZombieSlot, ModeFunctionType::WeaponMelee},
        {FPSWeaponEquipState::Equip2PropSlot, ModeFunctionType::Prop},
    };
    for (const auto& [slot, function] : shown) {
        for (const Tab& tab : TabsInOrder()) {
            if (tab.slot == slot) {
                const bool zombieOnly = slot == FPSWeaponEquipState::Equip2ZombieSlot;
                widgets::Show(this->*tab.button, GlobalData::IsFunEnabled(function, mode) &&
                                                     (!zombieOnly || mode == LevelType::PVPZombie));
            }
        }
    }
    const FPSWeaponEquipState slot = OpeningSlot(mode);
    if (slot == FPSWeaponEquipState::UnEquip) {
        return;
    }
    // The first entry is the fallback: melee and zombie openings use it as it is, and so does a
    // gun slot whose equipped type is not in the list.
    int32_t index = 0;
    if (slot == FPSWeaponEquipState::Equip2MainSlot || slot == FPSWeaponEquipState::Equip2SniperSlot) {
        const FPSShooterWeaponType equipped =
            FPSWeaponStateRules(*GlobalData::localData, *GlobalData::tableData,
                                *GlobalData::assets->weaponData)
                .GetDefaultEquipShotWeapon(slot);
        const std::vector<WeaponScrollItemData>& list = *Lists().ForSlot(slot);
        // Turns the equipped type into a list position, so an equipped gun that stands third in
        // the list opens the screen on index 2.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].shotData && list[i].shotData->type == equipped) {
                index = static_cast<int32_t>(i);
            }
        }
    }
    SelectSlot(slot, index);
}

void WeaponUI::SelectSlot(FPSWeaponEquipState slot, int32_t index) {
    // The slot has to be set first because both calls below look the list up by it, and the grid
    // must hold the new entries before OnCellClick scrolls to one of them.
    currentSlotState = slot;
    ShowGrid();
    // A selection made in code takes the same path as a press on a cell, so opening the screen or
    // changing tab also plays the equip sound.
    OnCellClick(index);
}

void WeaponUI::OnSlotTab(FPSWeaponEquipState slot) {
    // Pressing the open tab again keeps the selected entry; without this check the selection would
    // jump back to the first one.
    if (slot == currentSlotState) {
        return;
    }
    SelectSlot(slot, 0);
}

void WeaponUI::ShowGrid() {
    std::vector<const WeaponScrollItemData*> shown;
    // The grid gets pointers to the entries, not copies, so it depends on the lists staying in
    // place. A slot without a list empties the grid instead of leaving the previous slot's cells
    // there.
    if (std::vector<WeaponScrollItemData>* list = Lists().ForSlot(currentSlotState)) {
        for (const WeaponScrollItemData& entry : *list) {
            shown.push_back(&entry);
        }
    }
    if (weaponScroll) {
        weaponScroll->UpdateData(std::move(shown));
    }
}

void WeaponUI::OnCellClick(int32_t index) {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnEquip);
    if (weaponScroll) {
        weaponScroll->ScrollTo(index, 0.5f, engine::Ease::Linear, Alignment::Middle);
    }
    std::vector<WeaponScrollItemData>* list = Lists().ForSlot(currentSlotState);
    // An index out of range keeps the earlier selection and redraws nothing. In an empty list even
    // index 0 is out of range.
    if (list == nullptr || index < 0 || index >= static_cast<int32_t>(list->size())) {
        return;
    }
    currentData = &(*list)[static_cast<std::size_t>(index)];
    UpdateWeaponUI();
}

// drawing

void WeaponUI::UpdateWeaponUI() {
    // Relies on a selection: OnCellClick, the one caller, has just set currentData, which the
    // stage call at the end dereferences.
    UpdatePurchaseUI();
    for (const Tab& tab : TabsInOrder()) {
        if (const engine::Ref<WeaponTabItemUI>& look = this->*tab.look) {
            look->UpdateData(tab.slot == currentSlotState);
        }
    }
    UpdateWeaponProerpyUI(false);
    UpdateWeaponStateUI();
    UpdateWeaponLevelUI();
    if (WeaponModelController* stage = Stage()) {
        stage->Show(*currentData);
    }
}

void WeaponUI::UpdatePurchaseUI() {
    if (currentData == nullptr) {
        return;
    }
    const WeaponScrollItemData& entry = *currentData;
    const bool locked = !entry.GetWeaponIsUnlock();
    // One button both buys props and unlocks weapons. A prop always shows it; a weapon shows it
    // only while locked, with the Energy unlock type and a price above zero, so a locked Energy
    // weapon that costs 0 gets no button.
    const bool goldUnlock =
        entry.IsProp() ||
        (locked && entry.GetWeaponUnlockType() == WeaponUnlockType::Energy && entry.GetGoldUnlockCost() > 0);
    widgets::SetText(goldUnlockTxt, GroupedNumber(entry.GetGoldUnlockCost()));
    widgets::Show(goldUnlockWeapon, goldUnlock);
    widgets::Show(UpgradeWeaponBtn, !entry.IsProp() && !locked && entry.HasUpgradeRecord());
    widgets::Show(adPropBtn, entry.IsProp());
}

void WeaponUI::UpdateWeaponStateUI() {
    if (currentData == nullptr) {
        return;
    }
    const WeaponScrollItemData& entry = *currentData;
    // A prop counts as not unlocked here, which hides both the equip button and the equipped
    // marker. For an unlocked weapon exactly one of the two is shown.
    const bool unlocked = !entry.IsProp() && entry.GetWeaponIsUnlock();
    widgets::Show(equipBtn, unlocked && !entry.IsEquiped());
    widgets::Show(equipedBtn, unlocked && entry.IsEquiped());
    const WeaponUnlockType kind = entry.GetWeaponUnlockType();
    // The prop test is repeated because unlocked is false for props too, and without it a prop
    // could be offered as a trial.
    widgets::Show(adTryBtn, !entry.IsProp() && !unlocked && kind != WeaponUnlockType::Default &&
                                kind != WeaponUnlockType::Ammo);
}

void WeaponUI::UpdateWeaponProerpyUI(bool refresh) {
    if (currentData == nullptr) {
        return;
    }
    WeaponScrollItemData& entry = *currentData;
    widgets::SetText(itemName, entry.GetItemName());
    widgets::Show(propertyRoot, !entry.IsProp());
    widgets::Show(propDes, entry.IsProp());
    if (entry.IsProp()) {
        widgets::SetText(title, entry.GetItemName());
        if (entry.propData) {
            widgets::SetText(propDes,
                             MultiLanguage::Instance().GetWord(entry.propData->descID,
                                                               std::to_string(entry.propData->value) + "%"));
        }
        // Props stop here because the bars below are meant for weapon attributes, and propertyRoot
        // has just been hidden.
        return;
    }
    widgets::SetText(title, Word(1283));
    const std::array<WeaponAttributeType, 4> types = BarAttributes(entry);
    const std::array<engine::Ref<ProtertyItemUI>, 4> bars{damageCell, ammoCell, weightCell, fireRateCell};
    const bool unlocked = entry.GetWeaponIsUnlock();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) {
            continue;
        }
        const WeaponAttributeType type = types[i];
        const float added = entry.GetWeaponAddedValue(type, refresh);
        const bool whole =
            type == WeaponAttributeType::WeaponDamage || type == WeaponAttributeType::MaxHealth ||
            type == WeaponAttributeType::CartridgeMax || type == WeaponAttributeType::MovingSpeed;
        // Whole attributes lose their fraction and the others keep two decimals, so 12.7 more
        // damage reads "12" and 0.05 more attack speed reads "0.05". Zero gives an empty string,
        // which ProtertyItemUI::UpdateUI takes as nothing added and hides the arrow.
        const std::string addedText = added == 0.0f ? ""
                                      : whole       ? std::to_string(static_cast<int32_t>(added))
                                                    : TwoDecimals(added);
        bars[i]->UpdateUI(unlocked, type, entry.GetWeaponAttributeProgress(type, refresh),
                          entry.GetWeaponAttributeUpgradeProgress(type, refresh), addedText,
                          entry.GetWeaponAttributeString(type, refresh), true);
    }
}

void WeaponUI::UpdateWeaponLevelUI() {
    // No selection, a prop and a weapon without an upgrade record all end as null, and each hides
    // the level panel.
    WeaponUpgradeSingleData* record =
        currentData && !currentData->IsProp() ? currentData->GetUpgradeRecord() : nullptr;
    widgets::Show(weaponLevelInfo, record != nullptr);
    if (record == nullptr) {
        return;
    }
    if (weaponLevelInfo) {
        weaponLevelInfo->UpdateInfo(*record);
    }
    const int32_t cost = currentData->GetUpgradeGoldValue();
    // A cost of zero or less shows word 1268 in place of a price, the same text OnClickUpgradeBtn
    // gives for FullLevel.
    widgets::SetText(upgradeGold, cost > 0 ? GroupedNumber(cost) : Word(1268));
}

// Leaves out the attribute bars, the tab looks and the stage model. A caller whose change affects
// the attributes has to redraw the bars itself, as AdTryWeaponEnd does.
void WeaponUI::UpdateWeaponData() {
    SendUpdateGold(false);
    UpdatePurchaseUI();
    UpdateWeaponStateUI();
    ShowGrid();
    UpdateWeaponLevelUI();
}

// buttons

void WeaponUI::OnEquip() {
    if (currentData == nullptr || currentData->IsProp()) {
        return;
    }
    PlayButton();
    currentData->WeaponEquip();
    UpdateWeaponStateUI();
    // Equipping can change the state of more than one entry, so the whole grid is filled again,
    // not just the selected cell.
    ShowGrid();
}

void WeaponUI::OnGoldUnlockWepaon() {
    if (currentData == nullptr) {
        return;
    }
    PlayButton();
    if (currentData->IsProp()) {
        // Price and count are read once, so the check, the charge, the grant and the dialog all
        // work with the same numbers.
        const int32_t cost = currentData->GetGoldUnlockCost();
        const int32_t count = currentData->GetPropRewardCount();
        // Too little gold for a prop gives only a tip, while a weapon that cannot be unlocked
        // leads to the gold offer below.
        if (!IAPHandle::IsGoldEnough(cost)) {
            FPSUIControl::Instance()->ShowTipsUI(Word(MultiLanguage::Config().GoldnNotEnough));
            return;
        }
        // Charge and grant go into one save, so the gold is not stored as spent without the prop.
        // The lambda holds the locals by reference and must therefore run before this method
        // returns.
        GlobalData::localData->SaveInOneBatch([&] {
            IAPHandle::CostGold(cost, true);
            IAPHandle::GetProp(currentData->propType, count, true);
        });
        // For a prop the redraw waits for the dialog's callback; the weapon dialogs below get an
        // empty callback and the screen is redrawn at once.
        FPSUIControl::Instance()->ShowUnlockUI(
            currentData->propType, [this] { UpdateWeaponData(); }, count, 0.0f);
        return;
    }
    // The entry takes the gold itself and reports whether it worked, so after a success only the
    // displayed balance has to be updated here.
    if (!currentData->GoldUnlockWeapon()) {
        OfferGold();
        return;
    }
    SendUpdateGold(false);
    // Guns and melee weapons are identified by different enum types, so each needs its own call.
    if (currentData->IsGun()) {
        FPSUIControl::Instance()->ShowUnlockUI(currentData->shotData->type, {}, -1, 0.0f);
    } else {
        FPSUIControl::Instance()->ShowUnlockUI(currentData->meleeType, {}, -1, 0.0f);
    }
    UpdatePurchaseUI();
    UpdateWeaponStateUI();
    ShowGrid();
    UpdateWeaponProerpyUI(true);
    UpdateWeaponLevelUI();
}

void WeaponUI::OfferGold() {
    engine::Ref<RewardAdConfirmUI> offer = FPSUIControl::Instance()->ShowConfirmUI();
    if (!offer) {
        return;
    }
    // Set before the offer is filled in, so an answer finds it in place. It captures nothing from
    // the screen and can still run after the screen has closed. It only adds the gold: the player
    // has to press unlock or upgrade again.
    offer->onClose = [](bool success) {
        if (success) {
            IAPHandle::GetGold(RewardGoldAmounts::WatchAdGetGoldValue, true, true);
            SendUpdateGold(true);
        }
    };
    // The offer shows the same constant that the callback pays out; change the two together.
    offer->GetGold(RewardGoldAmounts::WatchAdGetGoldValue, false);
}

void WeaponUI::OnClickUpgradeBtn() {
    if (currentData == nullptr) {
        return;
    }
    // The entry decides and carries out the upgrade, and this switch only reports the result.
    // Ownership does not change, so the bars, the level panel and the gold display are enough to
    // redraw.
    switch (currentData->Upgrade()) {
    case WeaponUpgradeResult::Upgraded:
        vp_GlobalEvent<>::Send(EventData::MAIN_PlayerLevelUPSuccess);
        SendUpdateGold(false);
        UpdateWeaponProerpyUI(true);
        UpdateWeaponLevelUI();
        break;
    case WeaponUpgradeResult::NotEnoughGold:
        OfferGold();
        break;
    case WeaponUpgradeResult::FullLevel:
        FPSUIControl::Instance()->ShowTipsUI(Word(1268));
        break;
    case WeaponUpgradeResult::NeedsKills:
        FPSUIControl::Instance()->ShowTipsUI(Word(1267));
        break;
    case WeaponUpgradeResult::NoUpgrade:
        break;
    }
}

void WeaponUI::OnAdTryWeapon() {
    if (currentData == nullptr || currentData->IsProp()) {
        return;
    }
    PlayButton();
    const bool gun = currentData->IsGun();
    // The dialog has one argument for each kind of reward, and the unused ones get 0 or None: a
    // gun passes 0, its type, None; another weapon passes 0, None, its melee type. OnAdGetProp
    // fills only the first.
    FPSUIControl::Instance()->ShowADConfirmUI(
        0, gun ? currentData->shotData->type : FPSShooterWeaponType::None,
        gun ? FPSMeleeWeaponType::None : currentData->meleeType, [this, gun](bool accepted) {
            if (accepted) {
                AskRewardAd(gun ? LogAdType::TryWeaponAd : LogAdType::TryZombieAd);
            }
        });
}

void WeaponUI::OnAdGetProp() {
    if (currentData == nullptr || !currentData->IsProp()) {
        return;
    }
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
    FPSUIControl::Instance()->ShowADConfirmUI(static_cast<int32_t>(currentData->propType),
                                              FPSShooterWeaponType::None, FPSMeleeWeaponType::None,
                                              [this](bool accepted) {
                                                  if (accepted) {
                                                      AskRewardAd(LogAdType::BattleReadyGetProp);
                                                  }
                                              });
}

// Trials and props share one ending. AdTryWeaponEnd tells them apart by the selected entry, not by
// the reason, which goes only to the advertisement call.
void WeaponUI::AskRewardAd(LogAdType reason) {
    FPSUIControl::Instance()->TryShowRewardAd(
        reason, [this](bool success) { AdTryWeaponEnd(success); }, true, false);
}

void WeaponUI::AdTryWeaponEnd(bool success) {
    // A failed or abandoned advertisement changes nothing, and the selection is checked again
    // because time has passed since the press.
    if (!success || currentData == nullptr) {
        return;
    }
    PlayButton();
    if (currentData->IsProp()) {
        // the same count gold buys, saved at once
        FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::UIReward);
        const int32_t count = currentData->GetPropRewardCount();
        IAPHandle::GetProp(currentData->propType, count, true);
        FPSUIControl::Instance()->ShowUnlockUI(
            currentData->propType, [this] { UpdateWeaponData(); }, count, 0.0f);
        return;
    }
    // The trial is recorded in two places: on the list entry, which this screen draws from, and in
    // BattleData::Player below. ResetData ends only the one in the lists.
    currentData->SetAdTryState(true);
    if (currentData->IsGun()) {
        FPSUIControl::Instance()->ShowUnlockUI(currentData->shotData->type, {}, -1, 0.0f);
        BattleData::Player.AddAdTyrWeapon(currentData->shotData->type);
    } else {
        FPSUIControl::Instance()->ShowUnlockUI(currentData->meleeType, {}, -1, 0.0f);
        BattleData::Player.AddAdTyrWeapon(currentData->meleeType);
    }
    UpdateWeaponData();
    // Needed in addition to UpdateWeaponData, which does not touch the attribute bars.
    UpdateWeaponProerpyUI(true);
}

void WeaponUI::CloseCommon() {
    PlayButton();
    if (WeaponModelController* stage = Stage()) {
        stage->Hide();
    }
    SendUpdateGold(false);
    // The member is emptied before the call, so the callback runs once even if it leads back here,
    // and a reused screen does not keep an old one.
    if (std::function<void()> close = std::exchange(onClose, nullptr)) {
        close();
    }
    // Comes last because the object goes back to the pool and should not be used after this.
    PoolManager::ReleaseObject(gameObject());
}

// wiring

void WeaponUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void WeaponUI::OnEnable() {
    Wire(true);
}

void WeaponUI::OnDisable() {
    Wire(false);
}

// Adds and removes the same set of listeners. A pooled screen is enabled many times, and any
// listener left behind would make one press act twice.
void WeaponUI::Wire(bool on) {
    if (weaponScroll) {
        weaponScroll->OnCellClicked(on ? std::function<void(int32_t)>([this](int32_t i) { OnCellClick(i); })
                                       : std::function<void(int32_t)>());
    }
    const std::pair<engine::Ref<engine::Button>, void (WeaponUI::*)()> buttons[] = {
        {backBtn, &WeaponUI::CloseCommon},
        {equipBtn, &WeaponUI::OnEquip},
        {goldUnlockWeapon, &WeaponUI::OnGoldUnlockWepaon},
        {UpgradeWeaponBtn, &WeaponUI::OnClickUpgradeBtn},
        {adTryBtn, &WeaponUI::OnAdTryWeapon},
        {adPropBtn, &WeaponUI::OnAdGetProp}};
    for (const auto& [button, handler] : buttons) {
        if (button) {
            if (on) {
                button->onClick.AddListener(this, handler);
            } else {
                button->onClick.RemoveListener(this, handler);
            }
        }
    }
    for (std::size_t i = 0; i < TabsInOrder().size(); ++i) {
        const Tab& tab = TabsInOrder()[i];
        if (const engine::Ref<engine::Button>& button = this->*tab.button) {
            if (on) {
                const FPSWeaponEquipState slot = tab.slot;
                // A tab press has to carry its slot, so it uses a lambda. A lambda cannot be found
                // again by object and method as the buttons above are, so its id is kept for the
                // removal.
                tabListeners[i] = button->onClick.AddListener([this, slot] { OnSlotTab(slot); });
            } else {
                // The stored id is cleared as it is used, so the same one is not passed for
                // removal twice.
                button->onClick.RemoveListener(std::exchange(tabListeners[i], 0));
            }
        }
    }
}

} // namespace game
